/*
 * Each frame scales the sum of the held arrows by frame time and speed, then rotates it into the
 * object's own axes.
 */
#include "devtools/ArrowKeyMovement.h"

#include "devtools/ArrowKeys.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void ArrowKeyMovement::Describe(Schema& schema) { schema.Field("speed", &ArrowKeyMovement::speed); }

void ArrowKeyMovement::Update() {
  const Vector3 step = HeldArrowKeys() * Time::Delta() * speed;
  Object().Translate(Object().Rotation() * step);
}

}  // namespace drevomil
