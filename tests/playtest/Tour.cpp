#include "playtest/Tour.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/scene/SceneObject.h"
#include "playtest/Sight.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"

namespace drevomil::playtest {
namespace {

/// Frames that a screen is given to settle before its picture.
constexpr int kSettleFrames = 30;
/// Seconds in which a screen that the tour opened must be left again.
constexpr double kVisitSeconds = 60;
constexpr double kAgreementSeconds = 10;

class Tour {
 public:
  Tour(Session& session, Player& player, std::string folder, std::string orientation, int& taken)
      : session_(session),
        player_(player),
        folder_(std::move(folder)),
        orientation_(std::move(orientation)),
        taken_(taken) {
    player_.onScreen = [this](const std::string& name) { Shoot(name); };
  }

  /// Declines the agreement once, to see what that says, before the player's road takes it.
  void DeclineAgreement() {
    const double end = session_.Seconds() + kAgreementSeconds;
    while (session_.Seconds() < end && player_.ScreenName() != "agreement") session_.Step();
    if (player_.ScreenName() != "agreement") return;
    Shoot("agreement");
    if (const Ref<SceneObject> no = FirstPressable({"VerifyMessageBox/Box/No"})) session_.finger.Tap(no);
  }

  /// Opens each thing that the main screen offers, and comes back from it; false when it cannot.
  bool VisitMainScreen() {
    const Ref<GameMenu> menu = GameMenu::Instance();
    if (!menu) return false;
    for (const Ref<SceneObject>& button : PressableButtons(menu->menuPanel, false)) {
      if (!CanPress(button)) continue;
      session_.finger.Tap(button);
      if (!player_.GoHome(kVisitSeconds)) return false;
    }
    return true;
  }

 private:
  void Shoot(const std::string& name) {
    if (name == "nothing" || name == "loading" || !shot_.insert(name).second) return;
    session_.Step(kSettleFrames);
    session_.Capture().SavePng(fmt::format("{}/{:02}-{}-{}.png", folder_, ++taken_, name, orientation_));
  }

  Session& session_;
  Player& player_;
  std::string folder_;
  std::string orientation_;
  int& taken_;
  std::set<std::string> shot_;
};

}  // namespace

void RunTour(const PlaytestOptions& options, const std::string& dataDir, ErrorLog& errors, Report& report) {
  std::filesystem::create_directories(options.tourDir);
  const Vector2Int portrait(std::min(options.size.x, options.size.y),
                            std::max(options.size.x, options.size.y));
  const std::pair<std::string, Vector2Int> orientations[] = {{"portrait", portrait},
                                                             {"landscape", {portrait.y, portrait.x}}};
  int taken = 0;
  for (const auto& [orientation, size] : orientations) {
    Session session(dataDir + "/" + orientation, options.seed, size, true);
    Player player(session, errors, options.battles, options.minutes);
    Tour tour(session, player, options.tourDir, orientation, taken);
    tour.DeclineAgreement();
    const bool home = player.Play() && tour.VisitMainScreen();
    report.stuck = report.stuck || !home;
    report.battles.insert(report.battles.end(), player.Battles().begin(), player.Battles().end());
    report.coins = Wallet->Coin();
  }
}

}  // namespace drevomil::playtest
