/*
 * Puts the collider, body and joint types into the component registry that it is given.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"

namespace drevomil {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<SphereCollider, CapsuleCollider, BoxCollider, Rigidbody, ConfigurableJoint>();
}

}  // namespace drevomil
