/*
 * Checks how the game starts and refuses to start, by the exit code and the error output of
 * RunGame, and that the shipped scenes load in an engine that knows the game's components. Each
 * test uses a data folder under the test's temporary directory.
 */
#include "app/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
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
  // Holds the data folder until the test ends. It must be alive while RunGame runs, or there is no
  // other copy to refuse.
  const PreferenceStore first(options.dataDir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(options), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::StartsWith("drevomil: Another copy of the game is already running"));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(GameTest, EveryShippedSceneLoadsWithTheGamesComponents) {
  EngineOptions options{.dataDir = testing::TempDir() + "/game-test-scenes"};
  RegisterGameComponents(options.components);
  Engine engine(std::move(options));
  const std::vector<std::string> scenes = Resources::List("Scenes", ".json");
  // With an empty list the loop below would pass without loading anything.
  EXPECT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    // The list gives "Scenes/Main" where LoadNow takes "Main".
    EXPECT_NO_THROW(Scenes::LoadNow(scene.substr(scene.find('/') + 1)));
    engine.Step(1 / 60.f);
  }
}

TEST(GameTest, TheDefaultSceneIsShipped) {
  Engine engine(EngineOptions{.dataDir = testing::TempDir()});
  EXPECT_TRUE(Scenes::Exists(FirstScene())) << FirstScene();
}

}  // namespace
}  // namespace drevomil
