/// Setting a configurable joint's target rotation from rotations of the limb, in the limb's own or the
/// world's space, for ragdoll limbs that are driven toward a pose.
#pragma once

#include "engine/physics/ConfigurableJoint.h"

namespace drevomil::ConfigurableJointExtensions {

/// Which space the rotations handed in are given in.
enum class Space { World, Self };

/// The joint-space frame: forward along axis x secondary axis, and up along forward x axis.
Quaternion WorldToJointSpaceQuaternion(const ConfigurableJoint& joint);

/// For a joint whose axes are in its own space: `target` and `start` are local rotations.
void SetTargetRotationLocal(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start);
/// For a joint whose axes are in world space, with the joint frame worked out beforehand.
void SetTargetRotation(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                       const Quaternion& toJointSpace);
void SetTargetRotationWorld(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                            const Quaternion& toJointSpace);
/// A world target is first carried into the parent's frame.
void SetTargetRotation(ConfigurableJoint& joint, Quaternion target, const Quaternion& start, Space space);
void SetTargetRotationInternal(ConfigurableJoint& joint, const Quaternion& target, const Quaternion& start,
                               Space space);
/// Skips the joint frame: right only for joints whose axes are the object's own.
void SetTargetRotationLocalFast(ConfigurableJoint& joint, const Quaternion& target,
                                const Quaternion& originalRotation);
/// Nudges the target about x, keeping it a unit rotation.
void AddTargetRotationStepX(ConfigurableJoint& joint, float step);

}  // namespace drevomil::ConfigurableJointExtensions
