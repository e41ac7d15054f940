/*
 * Lists the joint's fields for the schema, checks them, and works out the frame in which its
 * motions and drives are expressed. The joint does no solving here: it adds itself to the
 * simulation when enabled and takes itself out when disabled. Its limits and drives are plain
 * public fields, so a change made from code does not pass through a setter or a check.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Simulation.h"

namespace drevomil {

void JointDrive::Describe(Schema& schema) {
  schema.Field("positionSpring", &JointDrive::positionSpring)
      .Field("positionDamper", &JointDrive::positionDamper)
      .Field("maximumForce", &JointDrive::maximumForce);
}

void ConfigurableJoint::Describe(Schema& schema) {
  // The settings live in a base that is not a component, so each is named as the joint's own.
  const auto field = [&]<class V>(std::string_view name, V JointSettings::*member) {
    // A pointer to a member of JointSettings is converted to one of ConfigurableJoint, which the
    // language allows for an unambiguous, non-virtual base. The schema then sees a single owner
    // type.
    schema.Field(name, static_cast<V ConfigurableJoint::*>(member));
  };
  field("connectedBody", &ConfigurableJoint::connectedBody);
  field("anchor", &ConfigurableJoint::anchor);
  field("connectedAnchor", &ConfigurableJoint::connectedAnchor);
  field("autoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor);
  field("axis", &ConfigurableJoint::axis);
  field("secondaryAxis", &ConfigurableJoint::secondaryAxis);
  field("configuredInWorldSpace", &ConfigurableJoint::configuredInWorldSpace);
  field("xMotion", &ConfigurableJoint::xMotion);
  field("yMotion", &ConfigurableJoint::yMotion);
  field("zMotion", &ConfigurableJoint::zMotion);
  field("linearLimit", &ConfigurableJoint::linearLimit);
  field("angularXMotion", &ConfigurableJoint::angularXMotion);
  field("angularYMotion", &ConfigurableJoint::angularYMotion);
  field("angularZMotion", &ConfigurableJoint::angularZMotion);
  field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
  field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
  field("angularYLimit", &ConfigurableJoint::angularYLimit);
  field("angularZLimit", &ConfigurableJoint::angularZLimit);
  field("targetRotation", &ConfigurableJoint::targetRotation);
  field("rotationDriveMode", &ConfigurableJoint::rotationDriveMode);
  field("angularXDrive", &ConfigurableJoint::angularXDrive);
  field("angularYZDrive", &ConfigurableJoint::angularYZDrive);
  field("slerpDrive", &ConfigurableJoint::slerpDrive);
  field("projectionMode", &ConfigurableJoint::projectionMode);
  field("enablePreprocessing", &ConfigurableJoint::enablePreprocessing);
}

// Only `axis` is kept exactly; `secondaryAxis` just picks the side that y leans to. With axis (1,
// 0, 0) and secondary (1, 1, 0), forward comes to (0, 0, 1) and y to (0, 1, 0). The two must not
// be parallel, as their cross product would be zero and give no direction.
Quaternion ConfigurableJoint::JointSpace() const {
  const Vector3 forward = Normalized(cross(axis, secondaryAxis));
  return LookRotation(forward, Normalized(cross(forward, axis)));
}

void ConfigurableJoint::OnEnable() { simulation->Add(*this); }

void ConfigurableJoint::OnDisable() { simulation->Remove(*this); }

void ConfigurableJoint::Validate() const {
  if (!GetComponent<Rigidbody>()) throw ContentError("a joint needs a Rigidbody on its object");
  // Written as negations so that NaN is refused as well. These are checked even where the motion
  // is free or locked.
  if (!(linearLimit >= 0) || !(angularYLimit >= 0) || !(angularZLimit >= 0)) {
    throw ContentError("a limit cannot be negative");
  }
  // These two are signed, unlike the limits above: -30 to 10 is fine, and so are equal values.
  if (lowAngularXLimit > highAngularXLimit) throw ContentError("lowAngularXLimit is above highAngularXLimit");
}

}  // namespace drevomil
