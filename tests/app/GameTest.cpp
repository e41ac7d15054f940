#include "app/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

namespace drevomil {
namespace {

TEST(GameTest, AnUnknownSceneIsRefusedInOneLineBeforeAnyWindowOpens) {
  Options options;
  options.scene = "NoSuchScene";
  options.dataDir = testing::TempDir() + "/game-test";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(options), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "drevomil: there is no scene NoSuchScene\n");
}

TEST(GameTest, ASecondCopyOnTheSameDataFolderIsRefusedInOneLine) {
  Options options;
  options.dataDir = testing::TempDir() + "/game-test-held";
  const PreferenceStore first(options.dataDir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(options), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::StartsWith("drevomil: Another copy of the game is already running"));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(GameTest, TheDefaultSceneIsShipped) {
  Engine engine(EngineOptions{.dataDir = testing::TempDir()});
  EXPECT_TRUE(Scenes::Exists(FirstScene())) << FirstScene();
}

}  // namespace
}  // namespace drevomil
