/// What animation tests need: something to tint, and a state behaviour that writes down what it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Tintable.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

class Tinted : public Component, public Tintable {
 public:
  Color Tint() const override { return tint; }
  void SetTint(const Color& color) override { tint = color; }

  Color tint;
};

/// Each line reads "enter open", "update open 0.25" or "exit open".
class StateRecorder : public StateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate(float normalizedTime) override;
  void OnStateExit() override;

  std::vector<std::string> heard;
  /// Played by the animator when this state is entered.
  std::string divertTo;

 private:
  std::string State() const;
};

class AnimatedTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { options.components.Add<Tinted, StateRecorder>(); }
};

}  // namespace drevomil
