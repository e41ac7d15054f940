/// Moves its object with the arrow keys along its own x and y axes.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class ArrowKeyMovement : public Component {
 public:
  static void Describe(Schema& schema);

  /// Units a second.
  float speed = 10;

 private:
  void Update() override;
};

}  // namespace drevomil
