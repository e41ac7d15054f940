/// The helpers of `GameHelper` that set up the configurable joints of ragdoll limbs: where a limb is
/// anchored to its parent, and the default and the loose pose of its locks.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"

namespace drevomil::GameHelper {

/// Locks the limb to its connected body at the point where the two meet, or frees it where it has none.
void UpdateAnchor(ConfigurableJoint& joint);
/// Where two box-shaped limbs meet: a ray between them along the direction of their joint pair, or failing
/// that the parent's closest point to the child's centre.
Vector3 GenerateJointParentAnchor(ConfigurableJoint& joint, Collider& parentCollider, Collider& collider);
/// The same for limbs of any shape, from the limb's and the connected body's origins; failing a hit, the
/// limb's closest point to the connected body.
Vector3 GenerateJointAnchor(ConfigurableJoint& joint, Collider& parentCollider, Collider& collider);
/// Anchored, with every turn locked and a slerp drive.
void ToDefault(ConfigurableJoint& joint);
/// As `ToDefault`, but free to swing 45 degrees either way about its x axis.
void ToDynamic(ConfigurableJoint& joint);

}  // namespace drevomil::GameHelper
