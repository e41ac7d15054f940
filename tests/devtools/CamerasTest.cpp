/*
 * Drives the developer cameras and a pointer mover with injected mouse moves and shifted targets,
 * in small scenes built from JSON text, and measures where the objects end up. Each case steps at
 * least one frame after building, so that the components take their first places, then changes the
 * input or the target and steps again. Input is injected before the frame that has to see it. The
 * orbit camera needs seconds to settle and is compared with a tolerance; the follow camera is
 * there one frame later and is compared exactly.
 */
#include <gtest/gtest.h>

#include "devtools/CameraController.h"
#include "devtools/CameraFollow.h"
#include "engine/window/Input.h"
#include "support/devtools/DevtoolsTest.h"

namespace drevomil {
namespace {

using Cameras = DevtoolsTest;

/// Degrees that the camera looks below the horizon.
float PitchDown(const SceneObject& camera) { return -std::asin(camera.Forward().y) * kRadToDeg; }

TEST_F(Cameras, TheOrbitCameraNeverPitchesOutOfItsRangeWhateverTheMouseDoes) {
  const Ref<SceneObject> scene = Build(R"({"children": [
      {"name": "Camera", "position": [0, 5, -10], "components": {"Camera": {}}},
      {"name": "Root", "position": [2, 0, 3]},
      {"name": "Orbit", "components": {"CameraController": {"Root": "#Root"}}}]})");
  const Ref<SceneObject> camera = scene->Find("Camera");
  Vector2 mouse{270, 480};
  // This first place gets a frame of its own, so that the moves below are measured from it.
  Input::InjectMouseMove(mouse);
  Step();
  // Each move lasts 30 frames and goes on from the pitch the last one left. The first two run into
  // the limits at 10 and 45 degrees, and the sideways one keeps 45. The last turns by 30 × 0.1 × 5
  // = 15 degrees, from 45 to 30.
  const struct {
    Vector2 perFrame;
    float pitch;
    // Each pixel is a tenth of the axis, and the axis turns by five degrees.
  } moves[] = {{{0, 40}, 10}, {{0, -40}, 45}, {{25, 0}, 45}, {{0, 1}, 30}};
  const Ref<CameraController> orbit = scene->Find("Orbit")->GetComponent<CameraController>();
  for (const auto& [perFrame, pitch] : moves) {
    for (int frame = 0; frame < 30; ++frame) {
      mouse += perFrame;
      Input::InjectMouseMove(mouse);
      Step();
      // currentY is the pitch with its sign turned, so -45 to -10 means 45 to 10 degrees down.
      // Checking in each frame also catches an overshoot that is corrected later.
      EXPECT_GE(orbit->currentY, -45);
      EXPECT_LE(orbit->currentY, -10);
    }
    Advance(3);
    // On its way the camera cuts across the circle, so only where it settles shows the pitch.
    EXPECT_NEAR(PitchDown(*camera), pitch, 0.5f) << perFrame.x << ", " << perFrame.y;
    // Ten is the orbit's own radius: the camera set out about 14 away from the root.
    EXPECT_NEAR(Distance(camera->Position(), Vector3(2, 0, 3)), 10, 0.05f);
  }
}

TEST_F(Cameras, WithoutTurningTheOrbitCameraTrailsItsRootAtItsFirstPlace) {
  const Ref<SceneObject> scene = Build(R"({"children": [
      {"name": "Camera", "position": [0, 5, -10], "components": {"Camera": {}}},
      {"name": "Root"},
      {"name": "Orbit", "components": {"CameraController": {"Root": "#Root", "rotateCamera": false}}}]})");
  const Ref<SceneObject> camera = scene->Find("Camera");
  // The camera has to see the root at its first place, since it keeps that offset of (0, 5, -10)
  // once the root moves.
  Step();
  scene->Find("Root")->SetPosition({4, 0, 4});
  Advance(3);
  // The root's new place plus the offset: (4, 0, 4) + (0, 5, -10) = (4, 5, -6), looking back along
  // the offset at the root.
  EXPECT_LT(Distance(camera->Position(), Vector3(4, 5, -6)), 0.01f);
  EXPECT_LT(Distance(camera->Forward(), Normalized(Vector3(0, -5, 10))), 0.01f);
}

TEST_F(Cameras, TheFollowCameraHoldsAboveThePlayerAtTheSlidersHeight) {
  const Ref<SceneObject> scene = Build(R"({"children": [
      {"name": "Player", "position": [3, 1, 4]},
      {"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "Slider", "template": "UI/Common/Slider"}]},
      {"name": "Camera", "components": {"CameraFollow": {"Player": "#Player", "_height": 10, "_followplayer": true,
                                                          "heightSlider": "#Slider"}}}]})");
  Step();
  const Ref<SceneObject> camera = scene->Find("Camera");
  // The height is added to the player's own: 1 + 10 = 11.
  EXPECT_EQ(camera->Position(), Vector3(3, 11, 4));
  const Ref<Slider> slider = scene->Find("Canvas/Slider")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->minValue, 10);
  EXPECT_FLOAT_EQ(slider->maxValue, 50);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  // 80 lies above the slider's maximum, so the height stops at 50.
  slider->SetValue(80);
  scene->Find("Player")->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(camera->Position(), Vector3(0, 50, 0));

  // With following off, the camera stays at its last place instead of going back to its first.
  camera->GetComponent<CameraFollow>()->_followplayer = false;
  scene->Find("Player")->SetPosition({7, 0, 0});
  Step();
  EXPECT_EQ(camera->Position(), Vector3(0, 50, 0));
}

TEST_F(Cameras, APointerMoverGoesWhereTheMousePointsOnTheGround) {
  const Ref<SceneObject> scene = Build(R"({"children": [
      {"name": "Camera", "position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
      {"name": "Ground", "scale": [50, 1, 50], "components": {"BoxCollider": {"size": [1, 0.01, 1]}}},
      {"name": "Pointer", "components": {"TargetMovement": {}}}]})");
  const Vector2 screen = Vector2(engine->Options().screenSize);
  // The camera looks straight down, so the middle of the screen points at the origin. The ground
  // is 0.01 thick and centred on zero, which puts its top at 0.005.
  Input::InjectMouseMove(screen * 0.5f);
  Step(2);
  EXPECT_LT(Distance(scene->Find("Pointer")->Position(), Vector3(0, 0.005f, 0)), 0.01f);
  // Off the ground, the mover stays where it was.
  scene->Find("Ground")->SetActive(false);
  // The mouse has to move here: a mover that still followed it would leave the centre.
  Input::InjectMouseMove(screen * 0.25f);
  Step(2);
  EXPECT_LT(Distance(scene->Find("Pointer")->Position(), Vector3(0, 0.005f, 0)), 0.01f);
}

}  // namespace
}  // namespace drevomil
