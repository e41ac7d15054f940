/// The chest panel's opening flag, kept by the chest's animation states: set while a state that carries this
/// behaviour plays, and cleared once its clip reaches `End`.
#pragma once

#include "engine/animation/Animator.h"

namespace drevomil {

class ChestBheaviour : public StateBehaviour {
 public:
  static void Describe(Schema& schema);

  void OnStateEnter() override;
  void OnStateUpdate(float normalizedTime) override;
  void OnStateExit() override;

  /// Normalised time at which the opening counts as done.
  float End = 0.9f;
  /// The state has passed `End`; a time below `End` arms it again.
  bool isStop = false;
};

}  // namespace drevomil
