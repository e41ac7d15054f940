// The scripted player: plays the shipped game without a window, as a player would, and ends with one line
// of JSON about the run. See docs/playtest.md.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/PlaytestOptions.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/Tour.h"
#include "profile/Wallet.h"
#include "support/engine/EngineTest.h"

namespace drevomil::playtest {
namespace {

/// The road, then a relaunch on the same save, which must find the coins and talents that were left.
void RunRoad(const PlaytestOptions& options, const std::string& dataDir, ErrorLog& errors, Report& report) {
  Session session(dataDir, options.seed, options.size, false);
  if (options.monkey > 0) Monkey(session, options.seed).Play(options.monkey);
  Player player(session, errors, options.battles, options.minutes);
  report.stuck = !player.Play();
  report.battles = player.Battles();
  if (!RelaunchAndCheck(session, errors, options.minutes)) report.stuck = true;
  report.coins = Wallet->Coin();
}

int Run(const PlaytestOptions& options) {
  // A new player unless told otherwise; the folder goes with the run.
  std::optional<TemporaryFolder> fresh;
  if (options.dataDir.empty()) fresh.emplace();
  const std::string dataDir = fresh ? fresh->Path() : options.dataDir;
  // Pictures are drawn in an offscreen context, with no window anywhere.
  if (!options.tourDir.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  Report report;
  {
    ErrorLog errors;
    try {
      if (options.tourDir.empty()) {
        RunRoad(options, dataDir, errors, report);
      } else {
        RunTour(options, dataDir, errors, report);
      }
    } catch (const std::exception& error) {
      errors.Add(fmt::format("the run broke off: {}", error.what()));
      report.stuck = true;
    }
    report.errors = errors.Errors();
  }
  std::puts(report.Line().c_str());
  return report.ExitCode();
}

}  // namespace
}  // namespace drevomil::playtest

int main(int argc, char** argv) {
  using namespace drevomil::playtest;
  const auto parsed = ParsePlaytestOptions(argc, argv);
  if (const auto* exit = std::get_if<OptionsExit>(&parsed)) {
    std::fputs((exit->text + "\n").c_str(), exit->code == 0 ? stdout : stderr);
    return exit->code;
  }
  return Run(std::get<PlaytestOptions>(parsed));
}
