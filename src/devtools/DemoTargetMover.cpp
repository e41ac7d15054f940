/*
 * A timer in Update asks JumpTo for the next index, and JumpTo wraps it and moves the object.
 */
#include "devtools/DemoTargetMover.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void DemoTargetMover::Describe(Schema& schema) {
  schema.Field("positions", &DemoTargetMover::positions).Field("moveTime", &DemoTargetMover::moveTime);
}

void DemoTargetMover::Start() {
  // Without positions there is nothing to visit, so the component switches itself off.
  if (positions.empty()) return SetEnabled(false);
  JumpTo(0);
}

void DemoTargetMover::Update() {
  time += Time::Delta();
  if (time < moveTime) return;
  JumpTo(positionIndex + 1);
  // The overshoot is dropped: a jump at 5.02 seconds counts again from 0, not 0.02.
  time = 0;
}

void DemoTargetMover::JumpTo(int index) {
  const int count = static_cast<int>(positions.size());
  if (count == 0) return;
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  positionIndex = index;
  if (const Ref<SceneObject> target = positions[index]) Object().SetPosition(target->Position());
}

}  // namespace drevomil
