/// What the player can ask of the program on its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace drevomil {

struct Options {
  /// Empty for the game's first scene.
  std::string scene;
  std::string dataDir;
  /// Of the window; zero fits it to the desktop.
  Vector2Int size{0, 0};
  /// None draws one.
  std::optional<std::uint64_t> seed;
};

/// Why the program ends at once: help that was asked for, or one line about a bad option.
struct EarlyExit {
  int code = 0;
  std::string text;
};

/// `home` and `dataHome` are the environment's HOME and XDG_DATA_HOME, either of which may be unset.
std::variant<Options, EarlyExit> ParseOptions(int argc, const char* const* argv, const char* home,
                                              const char* dataHome);

/// "540x960" into its two numbers, both positive; none for anything else.
std::optional<Vector2Int> ParseSize(const std::string& text);

/// The user's data folder for the game.
std::string DefaultDataDir(const char* home, const char* dataHome);

}  // namespace drevomil
