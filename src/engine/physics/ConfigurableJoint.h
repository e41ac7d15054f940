/// Ties a body to another one, or to the world, with a say over each of its six freedoms.
#pragma once

#include "engine/physics/Rigidbody.h"

namespace drevomil {

enum class JointMotion { Locked, Limited, Free };
enum class RotationDriveMode { XYAndZ, Slerp };
enum class JointProjectionMode { None, PositionAndRotation };

/// A damped spring toward the joint's target rotation.
struct JointDrive {
  static void Describe(Schema& schema);
  bool operator==(const JointDrive&) const = default;

  /// Torque for each radian off the target.
  float positionSpring = 0;
  /// Torque for each radian a second.
  float positionDamper = 0;
  float maximumForce = 1e30f;
};

/// Joint space has x along `axis` and y toward `secondaryAxis`.
struct JointSettings {
  bool operator==(const JointSettings&) const = default;

  /// None ties the body to the world. Joined bodies pass through each other.
  Ref<Rigidbody> connectedBody;
  /// In the object's own space.
  Vector3 anchor{0};
  /// In the connected body's space, or the world's.
  Vector3 connectedAnchor{0};
  /// Puts the connected anchor where the anchor is when the joint takes hold.
  bool autoConfigureConnectedAnchor = true;
  Vector3 axis{1, 0, 0};
  Vector3 secondaryAxis{0, 1, 0};
  /// Whether the two axes are the world's rather than the object's.
  bool configuredInWorldSpace = false;

  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  float linearLimit = 0;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  /// Degrees that the body may turn from its rest pose; about y and z, to either side.
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  float angularYLimit = 0;
  float angularZLimit = 0;

  /// In joint space, the connected body as seen from this one: the drive turns the body by its inverse.
  /// With W for joint space, the local rotation comes to `rest * W * Inverse(targetRotation) * Inverse(W)`.
  Quaternion targetRotation{1, 0, 0, 0};
  RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  JointDrive slerpDrive;

  /// Whether a body that has been torn far from its locks is put back.
  JointProjectionMode projectionMode = JointProjectionMode::None;
  /// Drops the drive about locked axes, where it could only strain against the lock.
  bool enablePreprocessing = true;
};

/// Needs a `Rigidbody` on its object. The settings are authored under their names and may be changed at
/// any time. The rest pose is the one in which it is enabled, or given another connected body.
class ConfigurableJoint final : public Component, public JointSettings {
 public:
  static void Describe(Schema& schema);

  /// The rotation from joint space to the space that the axes are given in.
  Quaternion JointSpace() const;
  void SetLinearMotion(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
  void SetAngularMotion(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;
};

}  // namespace drevomil
