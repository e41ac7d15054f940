/// What the scripted player is asked to do, from its command line.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace drevomil::playtest {

struct PlaytestOptions {
  std::uint64_t seed = 1;
  /// Empty for a new temporary folder, which goes at the end: a new player.
  std::string dataDir;
  Vector2Int size{540, 960};
  int battles = 1;
  /// A battle that lasts this long is quit from its pause panel.
  float minutes = 3;
  /// Where the tour saves its pictures; empty for no tour.
  std::string tourDir;
  /// Random taps, drags and focus changes before the road.
  int monkey = 0;
};

/// Why the program ends at once: help that was asked for, or one line about a bad option.
struct OptionsExit {
  int code = 0;
  std::string text;
};

std::variant<PlaytestOptions, OptionsExit> ParsePlaytestOptions(int argc, const char* const* argv);

}  // namespace drevomil::playtest
