/*
 * Turns to the target first, so that the step along the new forward direction leads to it.
 */
#include "devtools/TargetFollower.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void TargetFollower::Describe(Schema& schema) {
  schema.Required("Target", &TargetFollower::Target)
      .Field("_minDist", &TargetFollower::_minDist)
      .Field("_speed", &TargetFollower::_speed);
}

void TargetFollower::Update() {
  if (!Target) return;
  SceneObject& object = Object();
  const Vector3 target = Target->Position();
  object.LookAt(target);
  // At exactly `_minDist` it still steps: at speed 3 and 60 frames a second, from 2 to 1.95.
  if (Distance(object.Position(), target) >= static_cast<float>(_minDist)) {
    object.Translate(object.Forward() * (static_cast<float>(_speed) * Time::Delta()));
  }
}

}  // namespace drevomil
