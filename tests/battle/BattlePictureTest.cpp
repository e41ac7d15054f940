// What a battle looks like: the ground, its scenery, the hero among enemies and the pick-ups they leave,
// early and late in a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

/// The screen's width and height: a phone held upright, then on its side.
class BattlePictureTest : public BattleTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  void Configure(EngineOptions& options) override {
    BattleTest::Configure(options);
    options.screenSize = GetParam();
  }
  void OnLaunch() override {
    BattleTest::OnLaunch();
    Graphics::StartOffscreen(DrawMode::OnRequest);
  }

  /// Saved for a person to look at when a folder is named in the environment.
  void Keep(const Picture& picture, std::string_view name) {
    if (const char* folder = std::getenv("DREVOMIL_PICTURES"))
      picture.SavePng(std::string(folder) + "/" + std::string(name) + ".png");
  }

  /// Walks the hero in a circle until the battle clock reads `seconds`, keeping him whole.
  void WalkAroundUntil(float seconds) {
    constexpr float kTurnPerSecond = 0.5f;
    while (world->BattleDuration < seconds) {
      const float angle = world->BattleDuration * kTurnPerSecond;
      world->TouchJoystickDir = Vector3(std::cos(angle), 0, std::sin(angle));
      world->CurrentPlayer->Health = world->CurrentPlayer->MaxHealth();
      Advance(0.5f);
    }
  }
};

TEST_P(BattlePictureTest, EveryMapShowsGroundAroundTheHeroWhereverHeWalks) {
  const int w = GetParam().x - 5;
  const int h = GetParam().y - 5;
  const std::string orientation = GetParam().x < GetParam().y ? "portrait" : "landscape";
  for (int mapId : {10001, 10002, 10003, 20001}) {
    StartOn(mapId);
    // A colour that no ground or scenery has, so that any hole shows.
    world->MainCamera()->background = Color{1, 0, 1, 1};
    world->TouchJoystickDir = Normalized(Vector3(1, 0, 0.6f));
    // A long walk; the ground under the view must never show the background through a hole.
    for (int leg = 0; leg < 4; ++leg) {
      world->TouchJoystickDir = Vector3(leg % 2 ? -0.6f : 1, 0, leg < 2 ? 1 : -1);
      for (int i = 0; i < 40; ++i) {
        world->CurrentPlayer->Health = world->CurrentPlayer->MaxHealth();
        Advance(0.5f);
        const Picture frame = Graphics::Capture();
        for (const Vector2Int& at : {Vector2Int(5, 5), Vector2Int(w, 5), Vector2Int(5, h), Vector2Int(w, h),
                                     Vector2Int(w / 2, 5), Vector2Int(w / 2, h)}) {
          const Color seen = frame.At(at.x, at.y);
          const bool hole = seen.r > 0.95f && seen.g < 0.05f && seen.b > 0.95f;
          if (hole) Keep(frame, "hole-" + orientation);
          ASSERT_FALSE(hole) << "map " << mapId << " leg " << leg << " step " << i << " at " << at.x << ","
                             << at.y;
        }
      }
    }
    Keep(Graphics::Capture(), "battle-" + std::to_string(mapId) + "-" + orientation);
    Leave();
  }
}

// Each map half a minute in and late in a battle, with a hero who takes every first offer. The late rows
// of a main map hold their crowd around him; the challenge map fills only what he walks into.
TEST_P(BattlePictureTest, EveryMapEarlyAndLateInABattle) {
  const std::string orientation = GetParam().x < GetParam().y ? "portrait" : "landscape";
  constexpr float kEarly = 30;
  constexpr float kLate = 12.5f * 60;
  constexpr int kLateCrowd = 300;
  TakeFirstOffers();
  for (int mapId : {10001, 10002, 10003, 20001}) {
    StartOn(mapId);
    WalkAroundUntil(kEarly);
    Keep(Graphics::Capture(), "early-" + std::to_string(mapId) + "-" + orientation);
    WalkAroundUntil(kLate);
    Keep(Graphics::Capture(), "late-" + std::to_string(mapId) + "-" + orientation);
    if (GameDataManager->GetMapInfo(mapId)->Category == MapCategory::Main) {
      EXPECT_GE(EnemyCount(), kLateCrowd) << "map " << mapId;
    }
    Leave();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlePictureTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)), [](const auto& info) {
                           return info.param.x < info.param.y ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace drevomil
