/*
 * Turns the command line into either a full set of options or an early exit with its code and
 * text, and leaves printing and ending to the caller. CLI11 checks the numeric ranges while it
 * parses; the size stays text until that has succeeded and is converted last.
 */
#include "playtest/PlaytestOptions.h"

#include <CLI/CLI.hpp>

#include "app/Options.h"

namespace drevomil::playtest {
namespace {

constexpr int kBadOption = 2;

}  // namespace

std::variant<PlaytestOptions, OptionsExit> ParsePlaytestOptions(int argc, const char* const* argv) {
  PlaytestOptions options;
  // Without --size this text is still parsed and replaces the default in `PlaytestOptions`, so the
  // two must change together.
  std::string size = "540x960";
  CLI::App app("The scripted player: plays the shipped game without a window, as a player would", "playtest");
  app.add_option("--seed", options.seed, "The seed of the game's and the player's random numbers")
      ->capture_default_str();
  app.add_option("--data-dir", options.dataDir,
                 "Where the save is kept (default: a new folder, removed after)");
  app.add_option("--size", size, "The screen's size in pixels")->capture_default_str();
  app.add_option("--battles", options.battles, "How many battles to play")
      ->check(CLI::Range(0, 1000))
      ->capture_default_str();
  app.add_option("--minutes", options.minutes, "Quit a battle after that many minutes of it")
      ->check(CLI::Range(0.05f, 600.f))
      ->capture_default_str();
  app.add_option("--tour", options.tourDir, "Visit every screen and save a picture of each in this folder");
  app.add_option("--monkey", options.monkey, "Random taps, drags and focus changes before the road")
      ->check(CLI::Range(0, 1000000));
  try {
    // CLI11's help request is itself a `ParseError`, so it must be caught first, or --help would
    // end with code 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return OptionsExit{0, app.help()};
  } catch (const CLI::ParseError& error) {
    return OptionsExit{kBadOption, error.what()};
  }
  const std::optional<Vector2Int> parsed = ParseSize(size);
  if (!parsed) return OptionsExit{kBadOption, "--size: " + size + " is not a size such as 540x960"};
  options.size = *parsed;
  return options;
}

}  // namespace drevomil::playtest
