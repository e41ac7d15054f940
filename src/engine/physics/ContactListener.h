/// How components hear that something has touched their object.
#pragma once

#include "engine/physics/Collider.h"

namespace drevomil {

struct Collision {
  /// The other party's.
  Ref<Collider> collider;
  Vector3 point;
  /// Points away from the other party.
  Vector3 normal;
};

/// Hears, while it is enabled, of the colliders on its own object and of those of its object's body. Calls
/// come in the physics step, after the simulation, and only between layers that collide.
class ContactListener : public Component {
 public:
  /// Two colliders have begun to overlap, and at least one is a trigger. Neither needs a body.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// Two solid colliders have met, and at least one belongs to a body that is not kinematic.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 protected:
  ContactListener();
};

}  // namespace drevomil
