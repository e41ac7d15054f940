/// Moves its object with the arrow keys in the x-y plane, facing the way it goes.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class PlayerControl : public Component {
 public:
  static void Describe(Schema& schema);

  /// Units a second.
  float _speed = 1;

 private:
  void Update() override;
};

}  // namespace drevomil
