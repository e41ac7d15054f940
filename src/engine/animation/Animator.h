/// A machine of named states, each playing a clip on the animator's object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Event.h"

namespace drevomil {

/// A component beside an `Animator` that hears of the states it names. Normalised time counts the lengths
/// of the clip since the state was entered, and goes on past 1.
class StateBehaviour : public Component {
 public:
  static void Describe(Schema& schema);

  virtual void OnStateEnter() {}
  virtual void OnStateUpdate(float /*normalizedTime*/) {}
  virtual void OnStateExit() {}

  std::vector<std::string> states;

 protected:
  void Validate() const override;
};

/// Enters its first state whenever it is enabled, and leaves the present one when disabled.
class Animator final : public ClipPlayer {
 public:
  struct State {
    std::string name;
    /// Without one the state poses nothing, and is over at once.
    Asset<AnimationClip> clip;
    /// The state that follows when the clip has played once; without one the state stays.
    std::string next;
    /// The clip has played once.
    Event<> onFinished;

    static void Describe(Schema& schema);
  };

  struct Trigger {
    std::string name;
    /// The state in which it works; empty for all.
    std::string from;
    std::string to;

    static void Describe(Schema& schema);
  };

  static void Describe(Schema& schema);

  /// Enters the state at once, from its start. An unknown name is an error; a disabled animator ignores it.
  void Play(std::string_view state);
  /// Takes the first trigger of that name that works in the present state, if there is one.
  void SetTrigger(std::string_view name);
  bool HasState(std::string_view name) const { return IndexOf(name) != kNoState; }
  /// Empty while disabled.
  std::string_view CurrentState() const;
  float NormalizedTime() const;

  std::vector<State> states;
  std::vector<Trigger> triggers;

 private:
  static constexpr int kNoState = -1;

  void OnEnable() override;
  void OnDisable() override { Enter(kNoState); }
  void Validate() const override;
  void Advance(float seconds) override;

  int IndexOf(std::string_view name) const;
  void Enter(int state);
  void Pose();
  /// The present state's clip has played once.
  bool Finished() const;

  int current_ = kNoState;
  /// Rises with each change of state, which a callback may bring about at any moment.
  int visit_ = 0;
  float time_ = 0;
  bool finished_ = false;
  /// Those of the present state.
  std::vector<Ref<StateBehaviour>> behaviours_;
};

}  // namespace drevomil
