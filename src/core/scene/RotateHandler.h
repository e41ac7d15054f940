/// Spins its object.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class RotateHandler : public Component {
 public:
  static void Describe(Schema& schema);

  /// Degrees a frame, about the object's own axes, whatever the time scale.
  Vector3 RotateSpeed{0};

 private:
  void Update() override { Object().Rotate(RotateSpeed); }
};

}  // namespace drevomil
