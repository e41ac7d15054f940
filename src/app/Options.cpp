/*
 * Turns the command line into an Options value or into the code and text to end with. Defaults go
 * in first and the parser overwrites them; the size and the seed are read as plain text and
 * checked afterwards, so that a bad one gets a message of its own.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace drevomil {

// Both numbers must use up their whole side of the first x: "540x960" passes, while "540x960x2"
// stops at the second x and fails, as do an empty side and a number too large for an int.
std::optional<Vector2Int> ParseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  Vector2Int size;
  const char* end = text.data() + text.size();
  const auto width = std::from_chars(text.data(), text.data() + cross, size.x);
  const auto height = std::from_chars(text.data() + cross + 1, end, size.y);
  if (width.ec != std::errc() || width.ptr != text.data() + cross) return std::nullopt;
  if (height.ec != std::errc() || height.ptr != end) return std::nullopt;
  constexpr int kLargest = 16384;
  if (size.x <= 0 || size.y <= 0 || size.x > kLargest || size.y > kLargest) return std::nullopt;
  return size;
}

std::string DefaultDataDir(const char* home, const char* dataHome) {
  // A relative or empty data home is passed over in favour of the home folder.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/drevomil";
  if (home && *home) return std::string(home) + "/.local/share/drevomil";
  return ".drevomil";
}

std::variant<Options, EarlyExit> ParseOptions(int argc, const char* const* argv, const char* home,
                                              const char* dataHome) {
  Options options;
  options.dataDir = DefaultDataDir(home, dataHome);
  std::string size;
  std::string seed;

  CLI::App app("Drevomil", "drevomil");
  app.add_option("--scene", options.scene, "The scene to start in (default: the game's first)");
  app.add_option("--data-dir", options.dataDir, "Where the player's data is kept")->capture_default_str();
  app.add_option("--size", size, "The window's size in pixels, such as 540x960 (default: fit the desktop)");
  CLI::Option* seedOption =
      app.add_option("--seed", seed, "The seed of the random numbers (default: a new one)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{0, app.help()};
  } catch (const CLI::ParseError& error) {
    // Help must be caught above, as it is a parse error too; a parse error with code 0 is reported
    // as 1.
    return EarlyExit{error.get_exit_code() ? error.get_exit_code() : 1, error.what()};
  }
  if (!size.empty()) {
    const std::optional<Vector2Int> parsed = ParseSize(size);
    if (!parsed) return EarlyExit{2, "--size: " + size + " is not a size such as 540x960"};
    options.size = *parsed;
  }
  if (seedOption->count() > 0) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), number);
    // "-1" fails because an unsigned number takes no minus sign, and "12a" because reading stops
    // at the letter.
    if (error != std::errc() || end != seed.data() + seed.size() || seed.empty()) {
      return EarlyExit{2, "--seed: " + seed + " is not a whole number from 0 up"};
    }
    options.seed = number;
  }
  if (options.dataDir.empty()) return EarlyExit{2, "--data-dir: the folder must not be empty"};
  return options;
}

}  // namespace drevomil
