/*
 * Finds the rigid body beside it in `Awake` and adds `Force` to it in each fixed step; `Validate`
 * refuses content that lacks such a body.
 */
#include "battle/tools/AddsustainingForce.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void AddsustainingForce::Describe(Schema& schema) { schema.Field("Force", &AddsustainingForce::Force); }

void AddsustainingForce::Validate() const {
  if (!Object().GetComponent<Rigidbody>()) throw ContentError("it needs a Rigidbody beside it");
}

void AddsustainingForce::Awake() { body_ = GetComponent<Rigidbody>(); }

void AddsustainingForce::FixedUpdate() {
  if (body_) body_->AddForce(Force);
}

}  // namespace drevomil
