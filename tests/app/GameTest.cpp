#include "app/Game.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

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

TEST(GameTest, TheDefaultSceneIsShipped) {
  Engine engine(EngineOptions{.dataDir = testing::TempDir()});
  EXPECT_TRUE(Scenes::Exists(FirstScene())) << FirstScene();
}

}  // namespace
}  // namespace drevomil
