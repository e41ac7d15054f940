/// The fixture for drawing menu screens, parameterised by the window size. With DREVOMIL_SHOTS naming a
/// folder, each picture is saved there to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"
#include "support/ui/MenuTest.h"

namespace drevomil {

class MenuPictures : public MenuTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  void OnLaunch() override {
    Graphics::StartOffscreen(DrawMode::OnRequest);
    MenuTest::OnLaunch();
    engine->SetScreenSize(GetParam());
  }

  /// Draws the screen, and checks that the picture covers the window.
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

}  // namespace drevomil
