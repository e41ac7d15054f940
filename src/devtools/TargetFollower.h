/// Faces `Target` and walks toward it until it is within `_minDist`.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class TargetFollower : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<SceneObject> Target;
  int _minDist = 2;
  /// Units a second.
  int _speed = 3;

 private:
  void Update() override;
};

}  // namespace drevomil
