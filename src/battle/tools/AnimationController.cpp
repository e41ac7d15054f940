/*
 * Remembers the inverse of the target's starting rotation in `Start`, then gives the joint the
 * turn made since in each `LateUpdate`.
 */
#include "battle/tools/AnimationController.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void AnimationController::Describe(Schema& schema) {
  schema.Field("invertRotation", &AnimationController::invertRotation)
      .Required("animationTarget", &AnimationController::animationTarget);
}

void AnimationController::Validate() const {
  if (!Object().GetComponent<ConfigurableJoint>())
    throw ContentError("it needs a ConfigurableJoint beside it");
}

void AnimationController::Awake() {
  thisJoint = GetComponent<ConfigurableJoint>();
  rigidbody = GetComponent<Rigidbody>();
}

void AnimationController::Start() { Rotation = Inverse(animationTarget->LocalRotation()); }

void AnimationController::LateUpdate() {
  if (!thisJoint || !animationTarget) return;
  // At the starting pose the product is no rotation at all; a target that began at 30 degrees and
  // now stands at 50 about the same axis gives 20.
  const Quaternion turned = animationTarget->LocalRotation() * Rotation;
  thisJoint->targetRotation = invertRotation ? Inverse(turned) : turned;
}

}  // namespace drevomil
