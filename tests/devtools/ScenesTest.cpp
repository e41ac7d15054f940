/*
 * Puts each listed developer scene through the same two checks: it plays under keys and mouse and
 * starts over on Return, and its picture holds enough different colours. The fixture sets a fixed
 * screen size, which the mouse path and the pixel samples rely on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/window/Input.h"
#include "support/devtools/DevtoolsTest.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

// Each name is the scene to load and also the test's name, so it must be unique and hold only
// letters, digits or underscores.
const char* const kScenes[] = {"Movers",        "FollowCamera", "OrbitCamera", "JobStress",
                               "StreamedWorld", "JointedLimb",  "NumberDemo"};

class DeveloperScene : public GraphicsTest, public testing::WithParamInterface<const char*> {
 protected:
  void Configure(EngineOptions& options) override {
    options.screenSize = {270, 480};
    // The scenes name these components, so they have to be registered before one is loaded.
    RegisterDeveloperSceneComponents(options.components);
  }

  /// Holds each arrow key for a while, then sweeps the mouse across the screen with the button down.
  void Play() {
    for (const Key key : {Key::Up, Key::Right, Key::Down, Key::Left}) {
      Input::InjectKey(key, true);
      Step(20);
      Input::InjectKey(key, false);
    }
    Input::InjectMouseMove({20, 20});
    Input::InjectMouseButton(MouseButton::Left, true);
    for (int i = 0; i < 30; ++i) {
      // The last step reaches (252, 426), still inside the 270 by 480 screen.
      Input::InjectMouseMove({20.f + i * 8, 20.f + i * 14});
      Step();
    }
    Input::InjectMouseButton(MouseButton::Left, false);
    Step();
  }
};

TEST_P(DeveloperScene, RunsUnderKeysAndPointerWithoutAnError) {
  Scenes::LoadNow(GetParam());
  Play();
  // Return starts the scene over, and it plays on.
  const int firstCamera = Scenes::FindByName("Camera")->InstanceId();
  Input::InjectKey(Key::Return, true);
  Step(3);
  Input::InjectKey(Key::Return, false);
  Step(3);
  EXPECT_EQ(Scenes::FirstName(), GetParam());
  EXPECT_NE(Scenes::FindByName("Camera")->InstanceId(), firstCamera) << "not started over";
  Play();
}

TEST_P(DeveloperScene, DrawsAPictureOfManyColours) {
  Scenes::LoadNow(GetParam());
  Step(90);
  const Picture picture = Capture();
  picture.SavePng(testing::TempDir() + GetParam() + ".png");
  std::set<int> colours;
  for (int y = 0; y < 480; y += 8) {
    for (int x = 0; x < 270; x += 8) {
      const Color seen = picture.At(x, y);
      // Each channel is rounded to 16 steps and the three are packed into one number, so slight
      // differences of shade count as one colour. Pure red gives 15 × 256 = 3840.
      colours.insert(RoundToInt(seen.r * 15) * 256 + RoundToInt(seen.g * 15) * 16 + RoundToInt(seen.b * 15));
    }
  }
  EXPECT_GT(colours.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Each, DeveloperScene, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace drevomil
