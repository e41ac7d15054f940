/*
 * Finds the world point where a ragdoll limb meets the body it hangs from and writes it into the
 * limb's joint. `ToDefault` and `ToDynamic` both start from `ResetJoint`, which sets the joint's
 * frame and calls `UpdateAnchor`, and then lay their own angular locks on top. The point comes
 * from a ray whose direction is looked up under the names of the two objects; without such an
 * entry the rays run vertically, and if nothing is hit a closest point on a collider is used.
 */
#include "battle/tools/GameHelperJoints.h"

#include <optional>
#include <string>

#include "core/GameHelper.h"
#include "engine/Log.h"

namespace drevomil::GameHelper {
namespace {

/// How far a ray along a joint pair's own direction looks for the other limb.
constexpr float kKeyedReach = 100;
/// How far the rays between two limbs without a known direction look, and the child's ray of a known pair.
constexpr float kShortReach = 10;
constexpr float kSwingLimit = 45;

std::string PointText(const Vector3& point) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", point.x, point.y, point.z);
}

/// The direction of the pair under either order of the names; which order matched decides where to cast from.
struct PairDirection {
  // Found under "limb_connected": it leads from the limb, so the ray starts there and is tested
  // against the parent.
  std::optional<Vector3> jointFirst;
  // Found under "connected_limb": it leads the other way, from the connected object to the limb's
  // collider.
  std::optional<Vector3> connectedFirst;
};

// With a limb "Arm" on a body "Chest" the keys are "Arm_Chest" and "Chest_Arm". The parent
// collider's object supplies the second name when the joint has no connected body. With
// `logMissing` each absent key is logged, even if the other one was found.
PairDirection LookUpPair(const ConfigurableJoint& joint, const Collider& parentCollider, bool logMissing) {
  const Ref<SceneObject> connected = joint.connectedBody ? Ref<SceneObject>(&joint.connectedBody->Object())
                                                         : Ref<SceneObject>(&parentCollider.Object());
  const std::string jointFirst = joint.Object().Name() + "_" + connected->Name();
  const std::string connectedFirst = connected->Name() + "_" + joint.Object().Name();
  PairDirection found{NodeRayNormal(jointFirst), NodeRayNormal(connectedFirst)};
  if (logMissing) {
    if (!found.jointFirst) Log::Info("{} not exists", jointFirst);
    if (!found.connectedFirst) Log::Info("{} not exists", connectedFirst);
  }
  return found;
}

// `keyed` changes only the logging: a miss along a looked-up direction is reported, a miss of the
// vertical guesses returns the fallback silently.
Vector3 Settle(const RaycastHit& hit, const Vector3& fallback, bool keyed) {
  if (hit) {
    Log::Info("{}", PointText(hit.point));
    return hit.point;
  }
  if (keyed) Log::Info("failed: {}", PointText(fallback));
  return fallback;
}

void ResetJoint(ConfigurableJoint& joint) {
  joint.autoConfigureConnectedAnchor = false;
  joint.configuredInWorldSpace = false;
  joint.enablePreprocessing = false;
  joint.rotationDriveMode = RotationDriveMode::Slerp;
  // Turning the object's right and up back by its own rotation gives its local x and y, whatever
  // pose the limb is in.
  const Quaternion toLocal = Inverse(joint.Object().Rotation());
  joint.axis = toLocal * joint.Object().Right();
  joint.secondaryAxis = toLocal * joint.Object().Up();
  UpdateAnchor(joint);
  joint.projectionMode = JointProjectionMode::PositionAndRotation;
}

}  // namespace

void UpdateAnchor(ConfigurableJoint& joint) {
  SceneObject& limb = joint.Object();
  Log::Info("{}", limb.Name());
  if (const Ref<Rigidbody> body = joint.connectedBody) {
    SceneObject& parent = body->Object();
    joint.SetLinearMotion(JointMotion::Locked);
    // The parent's origin serves unless both limbs have a box collider.
    Vector3 point = parent.Position();
    const Ref<BoxCollider> parentBox = parent.GetComponent<BoxCollider>();
    const Ref<BoxCollider> ownBox = limb.GetComponent<BoxCollider>();
    if (parentBox && ownBox) point = GenerateJointParentAnchor(joint, *parentBox, *ownBox);
    // One world point is written in both local frames, so the two anchors coincide and the locked
    // joint starts with no offset to pull shut.
    joint.connectedAnchor = parent.InverseTransformPoint(point);
    joint.anchor = limb.InverseTransformPoint(point);
    return;
  }
  joint.SetLinearMotion(JointMotion::Free);
  const Ref<Collider> collider = limb.GetComponent<Collider>();
  // Half the height of the world bounds, added to the limb's position: at y 2 with an extent of
  // 0.5 the point lies at 2.5. Without a collider it is the position itself.
  const float halfHeight = collider ? collider->WorldBounds().extents.y : 0;
  const Vector3 point = limb.InverseTransformPoint(limb.Position() + Vector3(0, halfHeight, 0));
  joint.connectedAnchor = point;
  joint.anchor = point;
}

Vector3 GenerateJointParentAnchor(ConfigurableJoint& joint, Collider& parentCollider, Collider& collider) {
  const Vector3 childCenter = collider.WorldBounds().center;
  const Vector3 parentCenter = parentCollider.WorldBounds().center;
  const Vector3 fallback = parentCollider.ClosestPoint(childCenter);
  const PairDirection pair = LookUpPair(joint, parentCollider, false);
  if (pair.jointFirst) {
    return Settle(parentCollider.Raycast({childCenter, *pair.jointFirst}, kKeyedReach), fallback, true);
  }
  if (pair.connectedFirst) {
    return Settle(collider.Raycast({parentCenter, *pair.connectedFirst}, kShortReach), fallback, true);
  }
  // With no known direction the parent is taken to lie above the child: first up from the child,
  // then down from the parent.
  RaycastHit hit = parentCollider.Raycast({childCenter, kUp}, kShortReach);
  if (!hit) hit = collider.Raycast({parentCenter, -kUp}, kShortReach);
  return Settle(hit, fallback, false);
}

Vector3 GenerateJointAnchor(ConfigurableJoint& joint, Collider& parentCollider, Collider& collider) {
  const Vector3 limb = joint.Object().Position();
  const Vector3 connected =
      joint.connectedBody ? joint.connectedBody->Object().Position() : parentCollider.Object().Position();
  // Here the fallback lies on the limb's own collider, unlike in `GenerateJointParentAnchor`,
  // where it lies on the parent's.
  const Vector3 fallback = collider.ClosestPoint(connected);
  const PairDirection pair = LookUpPair(joint, parentCollider, true);
  if (pair.jointFirst) {
    return Settle(parentCollider.Raycast({limb, *pair.jointFirst}, kKeyedReach), fallback, true);
  }
  if (pair.connectedFirst) {
    return Settle(collider.Raycast({connected, *pair.connectedFirst}, kKeyedReach), fallback, true);
  }
  RaycastHit hit = collider.Raycast({connected, -kUp}, kShortReach);
  if (!hit) hit = parentCollider.Raycast({limb, kUp}, kShortReach);
  return Settle(hit, fallback, false);
}

void ToDefault(ConfigurableJoint& joint) {
  ResetJoint(joint);
  joint.SetAngularMotion(JointMotion::Locked);
}

void ToDynamic(ConfigurableJoint& joint) {
  ResetJoint(joint);
  // Locks all turns first; the x axis is opened afterwards, as the reverse order would lock it
  // again.
  joint.SetAngularMotion(JointMotion::Locked);
  joint.angularXMotion = JointMotion::Limited;
  joint.lowAngularXLimit = -kSwingLimit;
  joint.highAngularXLimit = kSwingLimit;
}

}  // namespace drevomil::GameHelper
