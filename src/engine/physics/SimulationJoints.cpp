/*
 * Holds each joint component to a Bullet six-axis spring constraint. `SyncJoints` runs before the
 * step and after `SyncBodies`, whose rigid bodies it links: it makes the constraint again when its
 * bodies or frames change, and otherwise only tunes limits and drives. After the step `Project`
 * pulls together locked joints that were torn apart. The rotations stored by `TakeRest` are the
 * pose from which the joint's angles are measured.
 */
#include <algorithm>

#include "engine/physics/SimulationWorld.h"

namespace drevomil {
namespace {

/// A locked joint torn further apart than this is put back.
constexpr float kProjectionDistance = 0.1f;
/// Bullet's order of angles needs the middle one within a right angle.
constexpr float kLargestMiddleAngle = 89 * kDegToRad;

}  // namespace

// Taken when the joint is added and when its connected body changes, but not on other remakes, so
// that moving an anchor does not make the current pose the new zero.
void Simulation::World::Joint::TakeRest() {
  rest = component->Object().Rotation();
  restFor = component->connectedBody;
  connectedRest = restFor ? restFor->Object().Rotation() : kNoRotation;
}

void Simulation::World::SyncJoints() {
  for (const auto& owned : joints) {
    Joint& joint = *owned;
    const ConfigurableJoint& settings = *joint.component;
    // Comes before the remake, which builds its frames from these rotations.
    if (settings.connectedBody != joint.restFor) joint.TakeRest();
    SimulatedBody* body = Find(settings.GetComponent<Rigidbody>().Get());
    SimulatedBody* connected = Find(settings.connectedBody.Get());
    // Only what is built into the constraint's frames is compared here; limits and drives can
    // change on a living constraint. While the joint's own body is not simulated there is no
    // constraint, so this is true each step until one can be made.
    const bool remake =
        !joint.constraint || body != joint.body || connected != joint.connected ||
        settings.connectedBody != joint.madeFor.connectedBody || settings.anchor != joint.madeFor.anchor ||
        settings.connectedAnchor != joint.madeFor.connectedAnchor ||
        settings.autoConfigureConnectedAnchor != joint.madeFor.autoConfigureConnectedAnchor ||
        settings.axis != joint.madeFor.axis || settings.secondaryAxis != joint.madeFor.secondaryAxis ||
        settings.configuredInWorldSpace != joint.madeFor.configuredInWorldSpace;
    if (remake) {
      DropConstraint(joint);
      joint.body = body;
      joint.connected = connected;
      if (body) MakeConstraint(joint);
    }
    if (joint.constraint) Tune(joint);
  }
}

void Simulation::World::MakeConstraint(Joint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  const SceneObject& object = settings.Object();
  // An axis given in world space is turned into the body's frame as it was at rest. Multiplying by
  // `rest` again below gives back the same world axes.
  const Quaternion space =
      settings.configuredInWorldSpace ? Inverse(joint.rest) * settings.JointSpace() : settings.JointSpace();
  // Bullet's bodies have no scale, so it goes into the anchor: 0.5 along y on an object scaled by
  // 2 lies 1 unit from the origin.
  const Vector3 anchor = settings.anchor * object.WorldScale();
  const btTransform frameInBody = Placement(space, anchor);
  const Quaternion worldSpace = joint.rest * space;
  const Vector3 worldAnchor = object.TransformPoint(settings.anchor);

  // Bullet's fixed body stands at the world's origin, so without a simulated partner the other
  // frame is given in world space.
  btRigidBody* other = &btTypedConstraint::getFixedBody();
  btTransform frameInOther;
  if (joint.connected) {
    const SceneObject& connected = joint.connected->Body().Object();
    // The automatic pivot is the world position of this joint's anchor, seen from the connected
    // body, so the two anchors coincide when the constraint is made.
    const Vector3 pivot = settings.autoConfigureConnectedAnchor
                              ? Inverse(connected.Rotation()) * (worldAnchor - connected.Position())
                              : settings.connectedAnchor * connected.WorldScale();
    frameInOther = Placement(Inverse(joint.connectedRest) * worldSpace, pivot);
    other = joint.connected->rigid.get();
  } else {
    // A connected body that is not simulated holds the joint where it stands now.
    const Vector3 pivot = settings.autoConfigureConnectedAnchor ? worldAnchor
                          : settings.connectedBody
                              ? settings.connectedBody->Object().TransformPoint(settings.connectedAnchor)
                              : settings.connectedAnchor;
    frameInOther = Placement(worldSpace, pivot);
  }
  // Bullet measures its second body against its first: here, this one against the other.
  joint.constraint =
      std::make_unique<btGeneric6DofSpring2Constraint>(*other, *joint.body->rigid, frameInOther, frameInBody);
  joint.madeFor = settings;
  // The flag turns off collisions between the two linked bodies.
  dynamics.addConstraint(joint.constraint.get(), true);
  joint.body->rigid->activate(true);
}

// Runs each step for every joint with a constraint, because the stiffness depends on the current
// angles.
void Simulation::World::Tune(Joint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  btGeneric6DofSpring2Constraint& constraint = *joint.constraint;
  // Bodies are woken only when a setting has changed; waking them each step would keep jointed
  // bodies from ever sleeping.
  if (joint.tunedFor != settings) {
    joint.tunedFor = settings;
    joint.body->rigid->activate(true);
    if (joint.connected) joint.connected->rigid->activate(true);
  }
  // Bullet reads the state of an axis from the order of its limits: equal ones lock it, and a low
  // above the high, as with 1 and -1, frees it.
  const auto limit = [&](int axis, JointMotion motion, float low, float high) {
    if (motion == JointMotion::Locked) return constraint.setLimit(axis, 0, 0);
    if (motion == JointMotion::Free) return constraint.setLimit(axis, 1, -1);
    constraint.setLimit(axis, low, high);
  };
  const float reach = std::max(settings.linearLimit, 0.f);
  limit(0, settings.xMotion, -reach, reach);
  limit(1, settings.yMotion, -reach, reach);
  limit(2, settings.zMotion, -reach, reach);
  // A limit of 120 degrees is cut to 89, and the sign is dropped, since the range is laid evenly
  // around zero.
  const float yLimit = std::min(std::abs(settings.angularYLimit) * kDegToRad, kLargestMiddleAngle);
  const float zLimit = std::abs(settings.angularZLimit) * kDegToRad;
  limit(3, settings.angularXMotion, settings.lowAngularXLimit * kDegToRad,
        settings.highAngularXLimit * kDegToRad);
  limit(4, settings.angularYMotion, -yLimit, yLimit);
  limit(5, settings.angularZMotion, -zLimit, zLimit);

  // The body is driven to turn, within joint space, by the inverse of the target.
  btVector3 target;
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBullet(Inverse(settings.targetRotation))),
                                                   target);
  // Brings the angles up to date with the present poses; `getAngle` below would otherwise return
  // those of an earlier calculation.
  constraint.calculateTransforms();
  const JointMotion motions[3] = {settings.angularXMotion, settings.angularYMotion, settings.angularZMotion};
  for (int axis = 0; axis < 3; ++axis) {
    // Slerp mode uses one drive for all three axes; otherwise x has its own, and y and z share
    // one.
    const JointDrive& drive = settings.rotationDriveMode == RotationDriveMode::Slerp ? settings.slerpDrive
                              : axis == 0                                            ? settings.angularXDrive
                                          : settings.angularYZDrive;
    // A drive with neither spring nor damper is off. With preprocessing enabled a locked axis is
    // not driven either, and its limit alone holds it.
    const bool driven = (drive.positionSpring > 0 || drive.positionDamper > 0) &&
                        !(settings.enablePreprocessing && motions[axis] == JointMotion::Locked);
    const int index = 3 + axis;
    constraint.enableSpring(index, driven);
    if (!driven) continue;
    // The spring's pull is held to the drive's largest torque.
    const float error = std::abs(constraint.getAngle(axis) - target[axis]);
    // With a spring of 1000, a largest force of 50 and an error of 0.2, the stiffness becomes 50 /
    // 0.2 = 250, which pulls with just 50. At an error of 0.04 the quotient is 1250, so the spring
    // keeps its 1000. No error means no pull, and no division.
    const float stiffness =
        error > 0 ? std::min(drive.positionSpring, drive.maximumForce / error) : drive.positionSpring;
    constraint.setStiffness(index, stiffness);
    constraint.setDamping(index, drive.positionDamper);
    constraint.setEquilibriumPoint(index, target[axis]);
  }
}

// May be called again, or before a constraint was made. Bullet must let go of the constraint
// before it is destroyed.
void Simulation::World::DropConstraint(Joint& joint) {
  if (!joint.constraint) return;
  dynamics.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
}

// Needs a constraint, which the caller checks. Only joints with all three linear axes locked are
// put back, as on the others a distance between the anchors can be allowed.
void Simulation::World::Project(const Joint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  const bool locked = settings.xMotion == JointMotion::Locked && settings.yMotion == JointMotion::Locked &&
                      settings.zMotion == JointMotion::Locked;
  if (settings.projectionMode != JointProjectionMode::PositionAndRotation || !locked) return;
  const btGeneric6DofSpring2Constraint& constraint = *joint.constraint;
  // Body A is the connected or fixed one, because `MakeConstraint` passes it first; B is the
  // joint's own.
  const btTransform& other = constraint.getRigidBodyA().getWorldTransform();
  btRigidBody& body = *joint.body->rigid;
  btTransform pose = body.getWorldTransform();
  const btVector3 wanted = other * constraint.getFrameOffsetA().getOrigin();
  const btVector3 actual = pose * constraint.getFrameOffsetB().getOrigin();
  // Small errors are left to the solver. Anchors 0.08 apart stay so, while at 0.3 the joint's own
  // body is shifted by the whole 0.3 and the other is not moved.
  if ((wanted - actual).length() <= kProjectionDistance) return;
  pose.setOrigin(pose.getOrigin() + (wanted - actual));
  body.setWorldTransform(pose);
  // Takes on the other body's speed, so that the speed that tore the joint apart does not do so
  // again; against the fixed body this is zero.
  body.setLinearVelocity(constraint.getRigidBodyA().getLinearVelocity());
}

}  // namespace drevomil
