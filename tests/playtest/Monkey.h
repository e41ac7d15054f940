/// Random play: taps, drags and focus changes anywhere, and adverts whose outcomes are drawn at random.
/// Half the taps land on something pressable, so that the monkey gets past the first screen.
#pragma once

#include <cstdint>

#include "playtest/Session.h"

namespace drevomil::playtest {

/// A small generator whose draws are the same on every platform.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull + 1) {}
  std::uint64_t Next();
  /// 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
  /// `low` to `high`.
  float Between(float low, float high);

 private:
  std::uint64_t state_;
};

class Monkey {
 public:
  Monkey(Session& session, std::uint64_t seed) : session_(session), dice_(seed) {}

  /// Scripts the advert outcomes, then acts that many times.
  void Play(int actions);

 private:
  void ScriptAdverts(int count);
  void TapSomething();
  void Drag();
  void ChangeFocus();
  Vector2 AnyPoint();

  Session& session_;
  Dice dice_;
};

}  // namespace drevomil::playtest
