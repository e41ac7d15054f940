/*
 * Launches the first scene with the menus wired to test doubles. Both loggers write lines of text
 * into one list, and rewarded videos queue in order of request until Watch or Fail settles the
 * front one. OnLaunch does its wiring before it loads the scene, and OpenMenu then steps until the
 * hub is ready.
 */
#include "support/ui/MenuTest.h"

#include <fmt/format.h>

#include "battle/BattleComponents.h"
#include "engine/scene/Scenes.h"
#include "ui/UiComponents.h"

namespace drevomil {

namespace {

std::string Describe(std::string_view name, const AnalyticsPairs& pairs) {
  std::string line(name);
  for (const auto& [key, value] : pairs) {
    line += " " + key + "=";
    // The value is a variant, so the visitor formats whichever type it holds: name "a" with key
    // "b" and value 3 gives "a b=3".
    std::visit([&line](const auto& v) { line += fmt::format("{}", v); }, value);
  }
  return line;
}

}  // namespace

void HeldVideos::PlayRewardVideo(std::function<void()> reward, std::function<void()> end,
                                 std::function<void()> fail, std::string_view tag, int mapId) {
  requests.push_back({std::move(reward), std::move(end), std::move(fail), std::string(tag), mapId});
}

void HeldVideos::Watch() {
  // Needs a waiting request. It is moved out and erased before its callbacks run, so a callback
  // may queue another video.
  Request request = std::move(requests.front());
  requests.erase(requests.begin());
  request.end();
  request.reward();
}

void HeldVideos::Fail() {
  Request request = std::move(requests.front());
  requests.erase(requests.begin());
  request.fail();
}

void MenuTest::Configure(EngineOptions& options) {
  ProfileCanvasTest::Configure(options);
  RegisterBattleComponents(options.components);
  RegisterUiComponents(options.components);
}

void MenuTest::OnLaunch() {
  ProfileCanvasTest::OnLaunch();
  const auto record = [this](std::string_view name, const AnalyticsPairs& pairs) {
    analytics.push_back(Describe(name, pairs));
  };
  WireMenus({record, record});
  RewardVideos.Connect(videos);
  GameMenu::SetStartupFlow(startupFlow);
  Scenes::LoadNow("Main");
}

void MenuTest::OpenMenu() {
  ASSERT_TRUE(AdvanceUntil([this] { return Menu() && Menu()->state == GameState::Ready; }, 2));
  Step(2);
}

}  // namespace drevomil
