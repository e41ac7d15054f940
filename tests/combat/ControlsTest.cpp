// The touch sticks, the follow camera, its field of view and the haptic requests.
#include <gtest/gtest.h>

#include "combat/Cam_Follow.h"
#include "combat/CameraFov.h"
#include "combat/ShakeManager.h"
#include "combat/TouchJoystickParent.h"
#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "profile/UserData.h"
#include "support/combat/CombatTest.h"
#include "support/engine/Finger.h"

namespace drevomil {
namespace {

class ControlsTest : public CombatTest {
 protected:
  // The screen size is set before the widgets are built and laid out, so their positions are
  // worked out for a 1080 by 1920 portrait screen. The stick is looked up last, once its object
  // exists.
  void OnLaunch() override {
    CombatTest::OnLaunch();
    engine->SetScreenSize({1080, 1920});
    Build(R"({"components": {"Canvas": {}}, "children": [
      {"name": "Pad", "components": {"Widget": {"anchor": "BottomLeft", "pivot": [0, 0], "size": [800, 800]}, "Image": {"color": "#ffffff00"},
                                     "CanvasGroup": {}, "TouchJoystickParent": {"CanvasGroup": "#Pad", "TouchJoystick": "#Base", "thumb": "#Thumb"}},
       "children": [{"name": "Base", "components": {"Widget": {"pos": [300, 300], "size": 200}},
                     "children": [{"name": "Thumb", "components": {"Widget": {"size": 100}}}]}]}]})");
    Widgets::LayOut();
    stick = FindWidget("Pad")->GetComponent<TouchJoystickParent>();
  }

  // The thumb is a child of Base, so this is its offset within the stick and its length can be
  // compared with the stick's radius.
  Vector2 Knob() { return Widget::Of(*FindWidget("Thumb")).AnchoredPosition(); }

  Ref<TouchJoystickParent> stick;
  // The finger is handed the fixture's Step, so gestures run frames themselves and the tests can
  // read the world straight after a press, move or release.
  Finger finger{[this] { Step(); }};
};

TEST_F(ControlsTest, APressWithoutAMoveLeavesTheHeroStillAndAsksOnceForTheBuildingPanel) {
  int asked = 0;
  EventDispatcher::AddEventListener(Texts::EventCheckOpenBuildingUI, [&] { ++asked; });
  // The resting place is read before the press, because pressing moves the base and the release
  // must bring it back to exactly this point.
  const Vector3 home = FindWidget("Base")->LocalPosition();
  finger.Press({200, 200});
  EXPECT_NE(FindWidget("Base")->LocalPosition(), home);
  EXPECT_FLOAT_EQ(stick->CanvasGroup->alpha, TouchJoystickParent::kPressedAlpha);
  // The stick is pressed and more opaque or less so by now, but without a move there is no
  // direction for the hero to follow.
  EXPECT_EQ(world->TouchJoystickDir, kZero);
  finger.Release();
  EXPECT_EQ(FindWidget("Base")->LocalPosition(), home);
  EXPECT_FLOAT_EQ(stick->CanvasGroup->alpha, TouchJoystickParent::kRestAlpha);
  // The counter runs over the press and the release together, so a request raised at both ends
  // would fail here.
  EXPECT_EQ(asked, 1);
}

TEST_F(ControlsTest, TheKnobStopsAtItsRadiusAndTheHeroGoesTheFingersWayAtFullSpeed) {
  finger.Press({300, 300});
  finger.MoveTo({300, 700});
  // The base is 200 wide, so its radius is 100 and the knob may travel 0.6 of that, or 60, though
  // the finger went 400 away.
  EXPECT_NEAR(Length(Knob()), 0.6f * 100, 0.01f);
  EXPECT_NEAR(world->TouchJoystickDir.z, 1, 1e-5f);
  EXPECT_NEAR(world->TouchJoystickDir.x, 0, 1e-5f);
  // An offset of 30 is half the knob's travel, yet the direction still has length 1: the distance
  // from the centre does not scale the speed. Holding a direction also sets the hold-fire flag,
  // which the release clears.
  finger.MoveTo({300 + 30, 300});
  EXPECT_NEAR(world->TouchJoystickDir.x, 1, 1e-5f);
  EXPECT_TRUE(world->IsHoldFiring);
  finger.Release();
  EXPECT_EQ(world->TouchJoystickDir, kZero);
  EXPECT_FALSE(world->IsHoldFiring);
}

TEST_F(ControlsTest, AFingerBackOnTheCentreStopsTheHeroThoughTheStickIsPressed) {
  finger.Press({300, 300});
  // The finger goes out first so that a direction exists to be cleared; a plain press would give
  // zero anyway.
  finger.MoveTo({300, 400});
  finger.MoveTo({300, 300});
  EXPECT_EQ(world->TouchJoystickDir, kZero);
  EXPECT_TRUE(stick->IsPressed());
}

TEST_F(ControlsTest, TheDirectionIsWrittenWhilePausedAndUsedOnlyWhenTimeRuns) {
  finger.Press({300, 300});
  finger.MoveTo({300, 600});
  battlePort.GamePause();
  const Vector3 at = hero->FeetPosition();
  // Ten frames run while paused. The stick must go on writing its direction, and the hero must not
  // use it until the resume, when ten more frames carry him forward.
  Step(10);
  EXPECT_NEAR(world->TouchJoystickDir.z, 1, 1e-5f);
  EXPECT_EQ(hero->FeetPosition(), at);
  battlePort.GameResume();
  Step(10);
  EXPECT_GT(hero->FeetPosition().z, at.z);
}

TEST_F(ControlsTest, TwoQuickFlicksMakeAPairAndALongPressStartsTheCountAgain) {
  Build(R"({"components": {"Canvas": {}}, "children": [
    {"name": "Look", "components": {"Widget": {"anchor": "BottomRight", "pivot": [1, 0], "size": [400, 400]}, "Image": {"color": "#ffffff00"},
                                    "CanvasGroup": {}, "TouchJoyLookAround": {"CanvasGroup": "#Look", "TouchJoystick": "#LookBase", "thumb": "#LookThumb"}},
     "children": [{"name": "LookBase", "components": {"Widget": {"size": 200}},
                   "children": [{"name": "LookThumb", "components": {"Widget": {"size": 100}}}]}]}]})");
  Widgets::LayOut();
  Ref<TouchJoyLookAround> look = FindWidget("Look")->GetComponent<TouchJoyLookAround>();
  look->Init();
  const Vector2 centre = ScreenCenter(FindWidget("LookBase"));
  // The finger is held 120 above the centre for the given number of moves, so two flicks differ in
  // duration alone: 2 moves count as quick and 20 do not.
  const auto flick = [&](int frames) {
    finger.Press(centre);
    for (int i = 0; i < frames; ++i) finger.MoveTo(centre + Vector2(0, 120));
    finger.Release();
  };
  flick(2);
  EXPECT_TRUE(look->IsQuickDragOnce());
  flick(2);
  // The second quick flick turns the single mark into the pair mark, so the two never hold
  // together here.
  EXPECT_TRUE(look->WasQuickDragTwice());
  EXPECT_FALSE(look->IsQuickDragOnce());
  flick(2);
  // The third flick begins a new count, and this long one must wipe it rather than complete a
  // pair.
  flick(20);
  EXPECT_FALSE(look->IsQuickDragOnce());
  EXPECT_FALSE(look->WasQuickDragTwice());
  // A press and release with no move in between is reported as a click, not as a drag.
  finger.Press(centre);
  finger.Release();
  EXPECT_TRUE(look->WasClick());
}

// The angle is vertical and scales by its tangent. At 1080x2340 the screen is 2.1667 times as high
// as wide against 1.7778 for the reference, so tan(30) grows by 1.21875 and the angle becomes
// 70.26. In landscape the reference is 16:9 on its side, and a wider 2340x1080 screen narrows the
// angle to 50.70.
TEST(AdaptiveFovTest, KeepsTheWidthOfASixteenByNineScreen) {
  EXPECT_NEAR(GameHelper::AdaptiveFov(60, 1080, 2340), 70.26f, 0.01f);
  EXPECT_NEAR(GameHelper::AdaptiveFov(60, 1080, 1920), 60, 0.01f);
  EXPECT_NEAR(GameHelper::AdaptiveFov(60, 2340, 1080), 50.70f, 0.01f);
}

TEST_F(ControlsTest, TheRigFollowsAtTheFramingOfTheOrientationWithAHeightDeadZone) {
  Ref<Cam_Follow> follow = Make<Cam_Follow>();
  Ref<SceneObject> target = SceneObject::Create("Target");
  follow->target = target;
  // Twenty seconds let the easing die out, so the later checks start from a rig at rest.
  Advance(20);
  SceneObject& rig = follow->Object();
  // Portrait framing: 7.65 behind, and within the dead zone of 15 above.
  EXPECT_NEAR(rig.Position().z, -7.65f, 0.01f);
  const float settled = rig.Position().y;
  // The rig may stop up to 0.5 short of the wanted height of 15, so the test goes on from where it
  // really settled.
  EXPECT_LE(std::abs(15 - settled), 0.5f + 1e-3f);
  // The wanted height is the target's plus 15, which puts it 0.45 above the rig. That is inside
  // the 0.5 dead zone, so a whole second must not move it.
  target->SetPosition(Vector3(0, settled + 0.45f - 15, 0));
  Advance(1);
  EXPECT_FLOAT_EQ(rig.Position().y, settled);
  // Now the wanted height is 3 above the rig and outside the zone. One frame must start the climb
  // but cover less than 0.2 of it, which shows that the motion is eased.
  target->SetPosition(Vector3(0, settled + 3 - 15, 0));
  Step();
  EXPECT_GT(rig.Position().y, settled);
  EXPECT_LT(rig.Position().y, settled + 0.2f);
  // Turning the screen takes the landscape framing in one fast step.
  engine->SetScreenSize({1920, 1080});
  // The landscape height is 12 above the target. The gap is measured before the frame runs, and a
  // single frame must close more than four fifths of it.
  const float before = std::abs(rig.Position().y - (target->Position().y + 12));
  Step();
  EXPECT_LT(std::abs(rig.Position().y - (target->Position().y + 12)), 0.2f * before);
}

// Stands in for the device and keeps each pulse in order, so a test can check both which strength
// was played and how often.
class RecordingHaptics : public IHaptics {
 public:
  void Impact(ShakeType strength) override { pulses.push_back(strength); }
  std::vector<ShakeType> pulses;
};

TEST_F(ControlsTest, TheLastHapticRequestBeforeAFlushWinsAndNothingPlaysWithVibrationOff) {
  RecordingHaptics haptics;
  Haptics.Connect(haptics);
  ShakeManager::HeavyShake();
  ShakeManager::LightShake();
  ShakeManager::DoShake();
  // The first flush uses up the request, so this second one has nothing to play. The heavy request
  // was overwritten by the light one, which leaves a single light pulse.
  ShakeManager::DoShake();
  EXPECT_EQ(haptics.pulses, std::vector<ShakeType>{ShakeType::Light});
  UserData->EnableShake = false;
  ShakeManager::MediumShake();
  ShakeManager::DoShake();
  EXPECT_EQ(haptics.pulses.size(), 1u);
  // A request made with vibration off must not linger, or it would play later when the setting is
  // turned on again.
  EXPECT_EQ(ShakeManager::state->ShakeType, 0);
}

}  // namespace
}  // namespace drevomil
