/*
 * Runs tweens frame by frame and checks the values they set, the order of their callbacks and the
 * ways in which they end. A frame lasts a sixtieth of a second, so a tween of 0.5 seconds is
 * halfway after Step(15) and done after Step(30). Each tween has an owner, normally the fixture's
 * object, and ends without completing when that object is destroyed. A sequence takes its steps
 * over and plays them on its own clock.
 */
#include "engine/scene/Tween.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr float kTolerance = 1e-4f;

class TweenTest : public EngineTest {
 protected:
  void OnLaunch() override { owner = SceneObject::Create("Owner"); }

  /// A linear tween of `value` from 0 to 1.
  Tween Ramp(float seconds) {
    return Tween::Value(owner, 0, 1, seconds, [this](float v) { value = v; }).SetEase(Ease::Linear);
  }

  Ref<SceneObject> owner;
  // Starts outside the tween's range, so that a tween which has not set anything yet can be told
  // from one standing at 0.
  float value = -1;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ATweenGlidesToItsTargetAndCompletesOnce) {
  int completions = 0;
  const Tween tween =
      Tween::LocalMoveX(owner, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // The start is read when the tween begins, not when it is made.
  owner->SetLocalPosition({2, 1, 0});
  EXPECT_TRUE(tween.IsPlaying());

  Step(15);
  // Halfway from the 2 set above to 10. Had the start been read when the tween was made, x would
  // be 5.
  EXPECT_THAT(owner->LocalPosition().x, FloatNear(6, kTolerance));
  EXPECT_EQ(owner->LocalPosition().y, 1);
  Step(15);
  // The last frame sets the target itself, so the end is compared exactly and not within a
  // tolerance.
  EXPECT_EQ(owner->LocalPosition().x, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(TweenTest, AFollowingTweenEndsWhereItsTargetIsThen) {
  const Ref<SceneObject> target = SceneObject::Create("Target");
  target->SetPosition({10, 0, 0});
  Tween::Follow(owner, target, 0.5f).SetEase(Ease::Linear);
  Step(15);
  EXPECT_THAT(owner->Position().x, FloatNear(5, kTolerance));
  target->SetPosition({10, 4, 0});
  Step(15);
  EXPECT_EQ(owner->Position(), Vector3(10, 4, 0));

  // A target that goes away leaves its last place to head for.
  Tween::Follow(owner, target, 0.5f).SetEase(Ease::Linear);
  Step();
  // The target moves and goes within the same frame, and the owner must still end at this last
  // place, not at the one seen by the Step before.
  target->SetPosition({0, 4, 0});
  Destroy(target);
  Advance(1);
  EXPECT_THAT(owner->Position(), testing::Eq(Vector3(0, 4, 0)));
}

TEST_F(TweenTest, EasingShapesTheWayButNotTheEnd) {
  struct Case {
    Ease ease;
    float atHalfTime;
  };
  // The middle values follow from the curves at 0.5: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and
  // OutCubic 1 - 0.5 * 0.5 * 0.5 = 0.875.
  for (const auto& [ease, atHalfTime] :
       {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InQuad, 0.25f},
        Case{Ease::InOutSine, 0.5f}, Case{Ease::OutCubic, 0.875f}}) {
    SCOPED_TRACE(static_cast<int>(ease));
    Ramp(0.5f).SetEase(ease);
    Step(15);
    EXPECT_THAT(value, FloatNear(atHalfTime, kTolerance));
    Step(15);
    EXPECT_EQ(value, 1);
  }
  // Without an ease of its own, a tween eases out.
  Tween::Value(owner, 0, 1, 0.5f, [this](float v) { value = v; });
  Step(15);
  EXPECT_THAT(value, FloatNear(0.75f, kTolerance));
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndRealOnesDoNot) {
  float real = 0;
  Ramp(1);
  Tween::Value(owner, 0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).InRealTime();
  Time::SetScale(0);
  Step(30);
  // The tween has begun, since the value has left -1, but at a time scale of 0 it gets no further
  // than its start.
  EXPECT_EQ(value, 0);
  EXPECT_THAT(real, FloatNear(0.5f, kTolerance));

  Time::SetScale(2);
  Step(15);
  // Fifteen frames are 0.25 real seconds, which a scale of 2 makes 0.5 for the scaled tween; the
  // real one goes from 0.5 to 0.75.
  EXPECT_THAT(value, FloatNear(0.5f, kTolerance));
  EXPECT_THAT(real, FloatNear(0.75f, kTolerance));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnItsOwnClock) {
  const auto note = [this](std::string text) {
    return [this, text] { notes.push_back(text + " at frame " + std::to_string(Time::FrameCount())); };
  };
  // In frames, the move lasts from 0 to 6 and the joined ramp from 0 to 12. The interval follows
  // the longer of the two and ends at 18, where the callback runs, and the move back takes 18 to
  // 24. Its own OnComplete comes before the sequence's.
  const Tween sequence =
      Tween::Sequence(owner)
          .Append(Tween::LocalMoveX(owner, 6, 0.1f).SetEase(Ease::Linear))
          .Join(Ramp(0.2f))
          .AppendInterval(0.1f)
          .AppendCallback(note("callback"))
          .Append(Tween::LocalMoveX(owner, 0, 0.1f).SetEase(Ease::Linear).OnComplete(note("back")))
          .InRealTime()
          .OnComplete(note("sequence"));
  EXPECT_EQ(Tween::PlayingCount(), 1) << "its steps no longer play by themselves";
  Time::SetScale(0);

  Step(3);
  EXPECT_THAT(owner->LocalPosition().x, FloatNear(3, kTolerance));
  EXPECT_THAT(value, FloatNear(0.25f, kTolerance));
  Step(9);
  EXPECT_EQ(owner->LocalPosition().x, 6);
  EXPECT_EQ(value, 1);
  EXPECT_THAT(notes, testing::IsEmpty());
  Step(6);
  EXPECT_THAT(notes, ElementsAre("callback at frame 18"));
  // The last step begins where the first left the object.
  Step(3);
  EXPECT_THAT(owner->LocalPosition().x, FloatNear(3, kTolerance));
  EXPECT_TRUE(sequence.IsPlaying());
  Step(3);
  EXPECT_EQ(owner->LocalPosition().x, 0);
  EXPECT_THAT(notes, ElementsAre("callback at frame 18", "back at frame 24", "sequence at frame 24"));
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, ADelayHoldsTheStartBack) {
  Ramp(0.1f).SetDelay(0.1f);
  Step(3);
  EXPECT_EQ(value, -1);
  Step(6);
  // Nine frames less the six of the delay leave three of the ramp's six.
  EXPECT_THAT(value, FloatNear(0.5f, kTolerance));
}

TEST_F(TweenTest, KillingStopsWithoutCompleting) {
  int completions = 0;
  const Tween first = Ramp(1).OnComplete([&] { ++completions; });
  const Tween second = Tween::Scale(owner, kOne * 3.f, 1).OnComplete([&] { ++completions; });
  const Ref<SceneObject> bystander = SceneObject::Create("Bystander");
  const Tween third = Tween::Move(bystander, kOne, 1);
  Step(6);
  first.Kill();
  const float stopped = value;
  Step(6);
  EXPECT_EQ(value, stopped);
  EXPECT_FALSE(first.IsPlaying());

  Tween::KillAll(owner);
  EXPECT_FALSE(second.IsPlaying());
  const Tween step = Ramp(1);
  // The step belongs to another owner than the sequence does, yet from here on it lives and ends
  // with the sequence.
  const Tween sequence = Tween::Sequence(bystander).Append(step);
  EXPECT_TRUE(step.IsPlaying());
  sequence.Kill();
  EXPECT_FALSE(step.IsPlaying()) << "a step ends with its sequence";
  EXPECT_TRUE(third.IsPlaying());
  Advance(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(bystander->Position(), kOne);
  first.Kill();  // A tween that has ended is left alone.
}

TEST_F(TweenTest, ATweenGoesOnWhileItsOwnerSleepsAndEndsWithIt) {
  owner->SetActive(false);
  Ramp(0.1f);
  Step(6);
  EXPECT_EQ(value, 1);

  int completions = 0;
  const Tween tween = Tween::LocalMoveX(owner, 5, 0.5f).OnComplete([&] { ++completions; });
  Step();
  // Unlike switching the owner off, destroying it ends the tween, and OnComplete is not called for
  // an end of that kind.
  Destroy(owner);
  Advance(1);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(TweenTest, AFailingTweenEndsAloneAndTheOthersGoOn) {
  Tween::Value(owner, 0, 1, 0.1f, [](float) { throw std::runtime_error("cannot set"); });
  const Tween failingEnd = Ramp(0.05f).OnComplete([] { throw std::runtime_error("cannot finish"); });
  float steady = 0;
  const Tween sound = Tween::Value(owner, 0, 1, 0.2f, [&](float v) { steady = v; });
  Step(12);
  ExpectError("tween: cannot set");
  ExpectError("tween: cannot finish");
  // The setter had already received the final 1 when the callback after it threw.
  EXPECT_EQ(value, 1);
  EXPECT_EQ(steady, 1);
  EXPECT_FALSE(failingEnd.IsPlaying());
  EXPECT_THROW(Tween::Value(nullptr, 0, 1, 1, [](float) {}), NullRefError);
}

}  // namespace
}  // namespace drevomil
