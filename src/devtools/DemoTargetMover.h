/// Jumps its object from one of its positions to the next every `moveTime` seconds, round and round.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class DemoTargetMover : public Component {
 public:
  static void Describe(Schema& schema);

  /// Past the end goes to the first, below the first to the last. A position that is gone is passed over,
  /// but its turn is still taken.
  void JumpTo(int index);

  std::vector<Ref<SceneObject>> positions;
  /// Seconds at each position.
  float moveTime = 5;
  float time = 0;
  int positionIndex = 0;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace drevomil
