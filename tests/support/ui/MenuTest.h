/// The fixture for tests on the menus: the first scene on the real profile, with the menus' wiring, a
/// rewarded-video player whose outcome the test decides, and the analytics that the menus report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/engine/Finger.h"
#include "support/profile/ProfileTest.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

/// Holds each request until the test settles it.
class HeldVideos : public IRewardVideos {
 public:
  struct Request {
    std::function<void()> reward, end, fail;
    std::string tag;
    int mapId = 0;
  };
  void PlayRewardVideo(std::function<void()> reward, std::function<void()> end, std::function<void()> fail,
                       std::string_view tag, int mapId) override;
  /// Ends the oldest request: watched through, or failed.
  void Watch();
  void Fail();

  std::vector<Request> requests;
};

class MenuTest : public ProfileCanvasTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;

  /// Steps until the hub is ready; fails the test when it does not get there.
  void OpenMenu();
  Ref<GameMenu> Menu() const { return GameMenu::Instance(); }

  /// The start-up flow of the next launch; none lets the hub be ready at once.
  GameMenu::StartupFlow startupFlow;
  HeldVideos videos;
  /// "name key=value ..." of both loggers.
  std::vector<std::string> analytics;
  Finger finger{[this] { Step(); }};
};

}  // namespace drevomil
