/*
 * Checks the state machine that plays one clip per state. A state is left when its clip has played
 * and it names a next one, when a trigger finds a fitting transition, or when Play asks for
 * another. A StateRecorder beside the Animator writes down what it is told about the states it
 * names. Requests take effect within the call, so many checks need no frame in between.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/engine/Animated.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

/// "born" rises over half a second and gives way to "idle"; "open" lasts a second.
constexpr std::string_view kChest = R"({
  "components": {
    "Animator": {
      "states": [
        {"name": "born", "next": "idle", "clip": {"tracks": [{"position": [[0, [0, 0, 0]], [0.5, [0, 1, 0]]]}]}},
        {"name": "idle", "clip": {"loop": true, "length": 1, "tracks": [{"path": "Lid", "active": [[0, true]]}]}},
        {"name": "open", "clip": {"length": 1, "tracks": [{"path": "Lid", "active": [[0, true], [0.5, false]]}]}},
        {"name": "gone"}
      ],
      "triggers": [
        {"name": "Open", "from": "idle", "to": "open"},
        {"name": "Close", "to": "idle"},
        {"name": "Open", "to": "gone"}
      ]
    },
    "StateRecorder": {"states": ["open"]}
  },
  "children": [{"name": "Lid"}]
})";

class AnimatorTest : public AnimatedTest {
 protected:
  // Building the chest enables the animator, so each test begins in "born", the first state
  // listed.
  void SetUp() override {
    AnimatedTest::SetUp();
    chest = Build(kChest);
    animator = chest->GetComponent<Animator>();
    recorder = chest->GetComponent<StateRecorder>();
  }

  Ref<SceneObject> chest;
  Ref<Animator> animator;
  Ref<StateRecorder> recorder;
};

// The clip of "born" ends with its last key at 0.5 s, so 15 frames, 0.25 s, are half of it, and 15
// more lead on to "idle".
TEST_F(AnimatorTest, EntersItsFirstStateAndFollowsOnWhenTheClipHasPlayed) {
  EXPECT_EQ(animator->CurrentState(), "born");
  Step(15);
  EXPECT_NEAR(chest->LocalPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
  Step(15);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_NEAR(chest->LocalPosition().y, 1, 1e-4f);
  Step(200);
  EXPECT_EQ(animator->CurrentState(), "idle") << "a state without a next one stays";
}

TEST_F(AnimatorTest, TriggersTakeTheFirstTransitionThatWorksInThePresentState) {
  int finished = 0;
  // Index 2 is "open", by the order in which kChest lists its states.
  animator->states[2].onFinished.Add(chest, [&] { ++finished; });
  // A trigger that no transition names is ignored without an error.
  animator->SetTrigger("Nothing");
  // The first "Open" works only from "idle", so in "born" the search goes on to the later one,
  // which has no "from" and leads to "gone". From "idle" both would fit, and the earlier one wins.
  animator->SetTrigger("Open");
  EXPECT_EQ(animator->CurrentState(), "gone") << "from born only the unbounded one works";
  animator->SetTrigger("Close");
  animator->SetTrigger("Open");
  EXPECT_EQ(animator->CurrentState(), "open");
  Step(45);
  EXPECT_FALSE(chest->Find("Lid")->IsActiveSelf());
  EXPECT_EQ(finished, 0);
  // With these 15 frames the clip's full second has passed. The finish is reported, but "open"
  // names no next state and stays.
  Step(15);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(animator->CurrentState(), "open");
}

TEST_F(AnimatorTest, BehavioursHearTheStatesTheyName) {
  animator->Play("open");
  Step(30);
  // Playing the present state again leaves it and enters it anew, so the recorder hears an exit
  // and an enter.
  animator->Play("open");
  animator->SetTrigger("Close");
  Step();
  const auto& heard = recorder->heard;
  // One enter and 30 updates, then exit and enter for the replay and an exit for "Close": 1 + 30 +
  // 2 + 1 = 34. The last frame adds nothing, as the recorder does not name "idle". Index 30 is
  // thus the 30th update, at 30/60 s.
  ASSERT_EQ(heard.size(), 34u);
  EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 2), ElementsAre("enter open", "update open 0.02"));
  EXPECT_EQ(heard[30], "update open 0.50");
  EXPECT_THAT(std::vector(heard.end() - 3, heard.end()), ElementsAre("exit open", "enter open", "exit open"));
}

TEST_F(AnimatorTest, ACallbackMayChangeTheStateWhileItIsEntered) {
  // The recorder asks for "idle" from inside its enter call. The inner change must last, and
  // "open" must still get its exit.
  recorder->divertTo = "idle";
  animator->Play("open");
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_THAT(recorder->heard, ElementsAre("enter open", "exit open"));
}

TEST_F(AnimatorTest, DisabledItIgnoresRequestsAndEnabledItStartsOver) {
  animator->Play("open");
  animator->SetEnabled(false);
  // Disabling leaves the present state properly, with an exit, and afterwards there is none.
  EXPECT_EQ(animator->CurrentState(), "");
  EXPECT_THAT(recorder->heard, ElementsAre("enter open", "exit open"));
  animator->Play("open");
  animator->SetTrigger("Open");
  EXPECT_EQ(animator->CurrentState(), "");
  // Even while disabled, a name that is no state throws, whereas the known names above are
  // silently ignored.
  EXPECT_THROW(animator->Play("shut"), std::invalid_argument);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentState(), "born");
}

TEST_F(AnimatorTest, RunsInRealTimeWhenAskedOrHoldsWhilePaused) {
  Time::SetScale(0);
  Step(15);
  EXPECT_EQ(animator->NormalizedTime(), 0);
  animator->realTime = true;
  Step(15);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
  animator->paused = true;
  // These 30 frames would carry "born" past its end if the pause did not hold its time.
  Step(30);
  EXPECT_EQ(animator->CurrentState(), "born");
}

TEST_F(AnimatorTest, StatesAndTriggersMustNameEachOther) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("Animator": {"states": [{"name": "a", "next": "b"}]})", "the next state b is no state"},
      {R"("Animator": {"states": [{"name": "a"}, {"name": "a"}]})", "two states are named a"},
      {R"("Animator": {"states": [{"name": "a"}], "triggers": [{"name": "T", "to": "z"}]})",
       "to z is no state"},
      {R"("Animator": {"states": [{"name": "a"}]}, "StateRecorder": {"states": ["b"]})", "no state b"},
      {R"("StateRecorder": {"states": ["b"]})", "no Animator beside it"},
  };
  // The cases hold only the inside of "components"; the format string adds the braces around them,
  // doubled because fmt reads a single one as a placeholder.
  for (const auto& [components, cause] : cases) {
    EXPECT_THAT([&] { Build(fmt::format(R"({{"components": {{{}}}}})", components)); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(cause)))
        << components;
  }
}

TEST_F(AnimatorTest, StatesMayNameTheirClipsByPath) {
  WriteContent("Clips/Rise.json", R"({"tracks": [{"position": [[0, 0], [1, [0, 2, 0]]]}]})");
  const Ref<Animator> named =
      Build(R"({"components": {"Animator": {"states": [{"name": "rise", "clip": "Clips/Rise"}]}}})")
          ->GetComponent<Animator>();
  // Half of the one-second clip brings y to half of 2.
  Step(30);
  EXPECT_NEAR(named->Object().LocalPosition().y, 1, 1e-4f);
  EXPECT_THAT(
      [&] { Build(R"({"components": {"Animator": {"states": [{"name": "a", "clip": "Clips/None"}]}}})"); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr("there is no animation clip Clips/None")));
}

}  // namespace
}  // namespace drevomil
