/// The fixture for drawing menu screens, parameterised by the window size. With DREVOMIL_SHOTS naming a
/// folder, each picture is saved there to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"
#include "support/ui/MenuTest.h"

namespace drevomil {

/// Pictures over any fixture of the menu scene.
template <class Fixture>
class PicturesOf : public Fixture, public testing::WithParamInterface<Vector2Int> {
 protected:
  void Configure(EngineOptions& options) override {
    Fixture::Configure(options);
    // From the start, so that what frames itself at launch sees the window it is drawn in.
    options.screenSize = this->GetParam();
  }

  void OnLaunch() override {
    Graphics::StartOffscreen(DrawMode::OnRequest);
    Fixture::OnLaunch();
    this->engine->SetScreenSize(this->GetParam());
  }

  /// Draws the screen after that many frames, and checks that the picture covers the window.
  void Shoot(const std::string& name, int frames = 30) {
    this->Step(frames);
    const Picture picture = Graphics::Capture();
    EXPECT_EQ(picture.size, this->GetParam());
    if (const char* folder = std::getenv("DREVOMIL_SHOTS")) {
      picture.SavePng(std::string(folder) + "/" + name + "-" + std::to_string(this->GetParam().x) + "x" +
                      std::to_string(this->GetParam().y) + ".png");
    }
  }
};

using MenuPictures = PicturesOf<MenuTest>;

}  // namespace drevomil
