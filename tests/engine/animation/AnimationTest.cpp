/*
 * Checks the player that runs named clips on its own object. It starts its first clip when
 * enabled, each frame moves the clip's time on by scaled or real time, and the pose is written to
 * the object, where X() reads it. At 60 frames a second, Step(30) is half a second, which is also
 * half the way along the slide.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/engine/Animated.h"

namespace drevomil {
namespace {

/// Moves x from 0 to 1 over a second, and a looping spin that turns z by 100 degrees a second.
constexpr std::string_view kPlayer = R"({"components": {"Animation": {"playOnEnable": true, "clips": [
    {"name": "slide", "clip": {"tracks": [{"position": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]}},
    {"name": "spin", "clip": {"loop": true, "length": 2, "tracks": [{"rotation": [[0, 0], [2, [0, 0, 200]]]}]}}
]}}})";

class AnimationTest : public AnimatedTest {
 protected:
  void SetUp() override {
    AnimatedTest::SetUp();
    animation = Build(kPlayer)->GetComponent<Animation>();
  }

  float X() const { return animation->Object().LocalPosition().x; }

  Ref<Animation> animation;
};

TEST_F(AnimationTest, PlaysTheFirstClipOnEnableAndFinishesAtItsEnd) {
  int finished = 0;
  animation->onFinished.Add(animation, [&] { ++finished; });
  EXPECT_TRUE(animation->IsPlaying());
  Step(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  Step(30);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_FALSE(animation->IsPlaying());
  // Frames past the end must not report the finish a second time.
  Step(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(AnimationTest, PlayingTheSameClipGoesOnAndAnotherStartsFromItsFirstPose) {
  // Play on the running clip leaves its time alone, so x stays at 0.5 instead of returning to 0.
  Step(30);
  animation->Play("slide");
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  animation->Object().SetLocalRotation(Euler(0, 0, 45));
  // Play writes the new clip's first pose at once, with no frame between, which clears the 45
  // degrees set above.
  animation->Play("spin");
  EXPECT_NEAR(EulerAngles(animation->Object().LocalRotation()).z, 0, 1e-3f);
  // 150 frames are 2.5 s. The clip wraps at 2 s and is 0.5 s into its second round: 0.5 * 100 = 50
  // degrees.
  Step(150);
  EXPECT_TRUE(animation->IsPlaying()) << "a looping clip never finishes";
  EXPECT_NEAR(EulerAngles(animation->Object().LocalRotation()).z, 50, 1e-2f);
  EXPECT_THROW(animation->Play("jump"), std::invalid_argument);
}

TEST_F(AnimationTest, StandsStillAtTimeScaleZeroUnlessInRealTime) {
  Time::SetScale(0);
  Step(30);
  EXPECT_EQ(X(), 0);
  animation->realTime = true;
  Step(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, PausedHoldsThePoseAndEnablingClearsIt) {
  Step(15);
  animation->paused = true;
  Step(30);
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
  // Disabling stops the clip and enabling starts over, unpaused, from the first pose.
  animation->SetEnabled(false);
  EXPECT_FALSE(animation->IsPlaying());
  animation->SetEnabled(true);
  EXPECT_FALSE(animation->paused);
  EXPECT_EQ(X(), 0) << "enabled again, it starts over";
}

TEST_F(AnimationTest, SampleAtTakesThePoseAtOnceAndPlaysOnFromThere) {
  animation->SampleAt(0.75f);
  EXPECT_NEAR(X(), 0.75f, 1e-4f);
  Step(15);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
}  // namespace drevomil
