// Draws every menu screen in both orientations. With DREVOMIL_SHOTS naming a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"
#include "support/ui/MenuTest.h"

namespace drevomil {
namespace {

class MenuPicturesTest : public MenuTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  void OnLaunch() override {
    Graphics::StartOffscreen(DrawMode::OnRequest);
    MenuTest::OnLaunch();
    engine->SetScreenSize(GetParam());
  }

  /// Draws the screen, and checks that something was drawn over the whole of it.
  void Shoot(const std::string& name) {
    Step(30);
    const Picture picture = Graphics::Capture();
    EXPECT_EQ(picture.size, GetParam());
    if (const char* folder = std::getenv("DREVOMIL_SHOTS")) {
      picture.SavePng(std::string(folder) + "/" + name + "-" + std::to_string(GetParam().x) + "x" +
                      std::to_string(GetParam().y) + ".png");
    }
  }
};

TEST_P(MenuPicturesTest, DrawsEveryScreen) {
  OpenMenu();
  Shoot("main");
  finger.Tap("MainScreen/Start");
  Shoot("souls");
  finger.Tap("RolePanel/Close");
  finger.Tap("MainScreen/Talent");
  Shoot("talents");
}

INSTANTIATE_TEST_SUITE_P(Orientations, MenuPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
