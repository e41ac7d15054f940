/*
 * Works out a joint's `targetRotation` from a wanted and a starting rotation of the limb. The turn
 * between the two is taken with the target inverted and, except in the fast variant, carried into
 * the joint's frame by `Inverse(w) * turn * w`. When target and start are equal, the setters that
 * take both as given yield no rotation.
 */
#include "battle/tools/ConfigurableJointExtensions.h"

#include "engine/Log.h"

namespace drevomil::ConfigurableJointExtensions {

Quaternion WorldToJointSpaceQuaternion(const ConfigurableJoint& joint) { return joint.JointSpace(); }

void SetTargetRotationLocal(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start) {
  if (joint.configuredInWorldSpace) {
    // The mismatch is only logged; the target is still set by the local formula.
    Log::Error(
        "SetTargetRotationLocal should not be used with joints that are configured in world space. For world "
        "space joints, use SetTargetRotation.");
  }
  SetTargetRotationInternal(joint, target, start, Space::Self);
}

void SetTargetRotation(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                       const Quaternion& toJointSpace) {
  if (!joint.configuredInWorldSpace) {
    Log::Error(
        "SetTargetRotation must be used with joints that are configured in world space. For local space "
        "joints, use SetTargetRotationLocal.");
  }
  SetTargetRotationWorld(joint, target, start, toJointSpace);
}

void SetTargetRotationWorld(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                            const Quaternion& toJointSpace) {
  // The same formula as the world branch of `SetTargetRotationInternal`, but the caller supplies
  // the frame and can work it out once for many calls.
  joint.targetRotation = Inverse(toJointSpace) * start * Inverse(target) * toJointSpace;
}

void SetTargetRotation(ConfigurableJoint& joint, Quaternion target, const Quaternion& start, Space space) {
  if (space == Space::World) {
    if (const Ref<SceneObject> parent = joint.Object().Parent()) target = parent->Rotation() * target;
  }
  const Quaternion w = WorldToJointSpaceQuaternion(joint);
  joint.targetRotation = Inverse(w) * Inverse(target) * start * w;
}

void SetTargetRotationInternal(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                               Space space) {
  const Quaternion w = WorldToJointSpaceQuaternion(joint);
  // Quaternion products depend on order: `Inverse(target) * start` is the turn in the limb's own
  // axes, `start * Inverse(target)` the turn in the outer ones.
  joint.targetRotation = space == Space::Self ? Inverse(w) * Inverse(target) * start * w
                                              : Inverse(w) * start * Inverse(target) * w;
}

void SetTargetRotationLocalFast(ConfigurableJoint& joint, const Quaternion& target,
                                const Quaternion& originalRotation) {
  joint.targetRotation = originalRotation * Inverse(target);
}

void AddTargetRotationStepX(ConfigurableJoint& joint, float step) {
  Quaternion rotation = joint.targetRotation;
  // The step is added to a quaternion component and is not an angle: 0.1 added to no rotation
  // turns about 11.4 degrees.
  rotation.x += step;
  joint.targetRotation = Normalized(rotation);
}

}  // namespace drevomil::ConfigurableJointExtensions
