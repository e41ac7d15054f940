/// Pushes its object's rigid body with the same force in every physics step.
#pragma once

#include "engine/physics/Rigidbody.h"

namespace drevomil {

class AddsustainingForce : public Component {
 public:
  static void Describe(Schema& schema);

  Vector3 Force{0};

 private:
  void Awake() override;
  void FixedUpdate() override;
  void Validate() const override;

  Ref<Rigidbody> body_;
};

}  // namespace drevomil
