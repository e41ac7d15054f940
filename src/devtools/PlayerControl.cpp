/*
 * Each frame moves the object by the sum of the held arrows, then turns it that way.
 */
#include "devtools/PlayerControl.h"

#include "devtools/ArrowKeys.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void PlayerControl::Describe(Schema& schema) { schema.Field("_speed", &PlayerControl::_speed); }

void PlayerControl::Update() {
  const Vector3 sum = HeldArrowKeys();
  // Opposite keys cancel out like no keys, and the object keeps its last facing.
  if (sum == kZero) return;
  SceneObject& object = Object();
  object.Translate(sum * _speed * Time::Delta());
  object.SetRotation(LookRotation(sum));
}

}  // namespace drevomil
