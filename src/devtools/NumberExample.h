/// A demonstration of sprite digits: a score that buttons raise and lower by 1, 10 and 100, never below 0,
/// drawn every frame by a number renderer.
#pragma once

#include "combat/HurtRenderer.h"
#include "engine/scene/Component.h"

namespace drevomil {

class NumberExample : public Component {
 public:
  static void Describe(Schema& schema);

  /// Bound to the buttons; a lowering that would take the score below 0 does nothing.
  void ChangeScore(int amount);

  Ref<NumberRenderer> theScore;
  int score = 0;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace drevomil
