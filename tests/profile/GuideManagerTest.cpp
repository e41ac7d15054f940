/*
 * Fires guide events at the guide manager and checks the states of the steps, the shows and hides
 * that profilePort records, and what survives a relaunch. A step becomes Active once its
 * predecessor is finished, Guiding when its trigger arrives while its conditions hold, and
 * Finished on its completion event. The states are kept in UserData, while IsGuiding belongs to
 * GuideManager, so a test that swaps the steps does not reset the manager.
 */
#include "profile/GuideManager.h"

#include <gmock/gmock.h>

#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/storage/Preferences.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps are looked up by id in UserData, which StateOf reads without a null check, so a test may
// ask only for steps that exist.
class GuideManagerTest : public ProfileTest {
 protected:
  void OnLaunch() override {
    ProfileTest::OnLaunch();
    // Observed before the quests are set up, so a flush made by Init would count in saves too.
    Preferences->ObserveFlushes([this] { ++saves; });
    QuestsManager->Init();
  }

  static GuideState StateOf(int id) { return UserData->FindGuideInfo(id)->GuideState; }
  static void Fire(GuideEvent event) { GuideManager->OnGuideEvent(event); }

  /// Puts a step of its own in place of the game's.
  static GuideInfo& UseStep(int id, int preId, std::vector<GuideEvent> trigger,
                            std::vector<GuideEvent> complete, int repeatCount = 0) {
    // The step is appended, so a test clears GuideInfoDic first if it wants the game's own steps
    // gone. Use the returned reference before the next UseStep, since growing the list may move
    // its elements.
    GuideStaticData step;
    step.Id = id;
    step.PreId = preId;
    step.Name = "step";
    step.TriggerEvent = std::move(trigger);
    step.CompleteEvent = std::move(complete);
    step.RepeatCount = repeatCount;
    step.CloseIds = {{id}};
    // The state follows from preId: 0 or less means no predecessor, so the step starts Active;
    // UseStep(2, 1, ...) starts Deactive and waits for step 1 to finish.
    return UserData->GuideInfoDic.emplace_back(GuideInfo{
        .Id = id, .GuideState = preId <= 0 ? GuideState::Active : GuideState::Deactive, .StaticData = step});
  }

  int saves = 0;
};

TEST_F(GuideManagerTest, TheTutorialRunsThroughItsStepsAndSurvivesARelaunch) {
  Fire(GuideEvent::OnRefreshMainPanel);
  EXPECT_EQ(StateOf(1001), GuideState::Guiding);
  EXPECT_TRUE(GuideManager->IsGuiding);
  Fire(GuideEvent::OnClickStartGame);
  EXPECT_EQ(StateOf(1001), GuideState::Finished);
  EXPECT_EQ(StateOf(1002), GuideState::Active);
  EXPECT_FALSE(GuideManager->IsGuiding);
  // Launch, show and finish together have flushed the store once.
  EXPECT_EQ(saves, 1);
  EXPECT_THAT(profilePort.events, ElementsAre("EventGuideFinish guide=1001 guide_name=引导点击开始游戏",
                                              "qz_guide guide_id=1001 guide_name=引导点击开始游戏"));

  // Half-way: the soul panel's step is on screen when the game stops.
  Fire(GuideEvent::OnRolePanelShow);
  EXPECT_EQ(StateOf(1002), GuideState::Guiding);
  Relaunch();
  EXPECT_EQ(StateOf(1001), GuideState::Finished);
  // A step that was on screen comes back as Active, not Guiding. Otherwise it would wait for a
  // completion with nothing shown, and its trigger could not show it again.
  EXPECT_EQ(StateOf(1002), GuideState::Active);
  EXPECT_FALSE(GuideManager->IsGuiding);

  // These are pairs of trigger and completion for steps 1002, 1003 and 1010, in the order in which
  // the steps follow one another.
  for (const GuideEvent event :
       {GuideEvent::OnRolePanelShow, GuideEvent::OnClickRoleClose, GuideEvent::OnMapPanelShow,
        GuideEvent::OnClickMapClose, GuideEvent::OnBackMainPane, GuideEvent::OnTalentPanelShow}) {
    Fire(event);
  }
  // Step 1002 is shown twice with no hide between, because the relaunch cut its first show short.
  // The port's record runs on across the relaunch.
  EXPECT_THAT(profilePort.shows, ElementsAre("show 1001", "hide", "show 1002", "show 1002", "hide",
                                             "show 1003", "hide", "show 1010", "hide"));
  Relaunch();
  for (const int id : {1001, 1002, 1003, 1010}) EXPECT_EQ(StateOf(id), GuideState::Finished) << id;
  Fire(GuideEvent::OnRefreshMainPanel);
  EXPECT_FALSE(GuideManager->IsGuiding);
}

TEST_F(GuideManagerTest, StepsWaitForTheirConditions) {
  // With quest 1 finished and a talent already bought, the two events that start steps 1001 and
  // 1010 in the other tests show nothing. The steps are not skipped as done: 1001 stays Active.
  UserData->QuestsDynamicInfoDic.at(1).QuestsState = QuestsState::Finished;
  UserData->TalentBuyTimes = 1;
  Fire(GuideEvent::OnRefreshMainPanel);
  Fire(GuideEvent::OnBackMainPane);
  EXPECT_THAT(profilePort.shows, IsEmpty());
  EXPECT_EQ(StateOf(1001), GuideState::Active);
}

TEST_F(GuideManagerTest, OneStepAtATimeAndOnlyOnItsOwnEvents) {
  Fire(GuideEvent::OnRefreshMainPanel);
  // This is the trigger of step 1010, but 1001 is on screen, so the event is dropped and 1010
  // stays Active.
  Fire(GuideEvent::OnBackMainPane);
  EXPECT_EQ(StateOf(1010), GuideState::Active);
  // A trigger of the step on screen and a completion of a step that waits change nothing.
  Fire(GuideEvent::OnRefreshMainPanel);
  Fire(GuideEvent::OnTalentPanelShow);
  EXPECT_THAT(profilePort.shows, ElementsAre("show 1001"));
  // The second OnRefreshMainPanel did not run the step again, or this would be 2.
  EXPECT_EQ(UserData->FindGuideInfo(1001)->ExecuteCount, 1);
  EXPECT_EQ(StateOf(1010), GuideState::Active);
}

TEST_F(GuideManagerTest, ARepeatedStepShowsAgainUntilItsLastShow) {
  UserData->GuideInfoDic.clear();
  // The count of 3 includes the first show: the first two completions each repeat the step, and
  // the third finishes it.
  UseStep(1, 0, {GuideEvent::OnRefreshMainPanel}, {GuideEvent::OnClickStartGame}, 3);
  Fire(GuideEvent::OnRefreshMainPanel);
  Fire(GuideEvent::OnClickStartGame);
  Fire(GuideEvent::OnClickStartGame);
  EXPECT_EQ(StateOf(1), GuideState::Guiding);
  Fire(GuideEvent::OnClickStartGame);
  EXPECT_EQ(StateOf(1), GuideState::Finished);
  EXPECT_THAT(profilePort.shows, ElementsAre("show 1", "repeat 1", "repeat 1", "hide"));
}

TEST_F(GuideManagerTest, AStepDoneAtOnceFinishesOnItsTriggerAndStartsItsSuccessor) {
  UserData->GuideInfoDic.clear();
  // AtOnce as the completion means that the trigger alone finishes the step. It is never shown,
  // though a hide is still recorded.
  UseStep(1, 0, {GuideEvent::OnRefreshMainPanel}, {GuideEvent::AtOnce});
  UseStep(2, 1, {GuideEvent::AtOnce}, {GuideEvent::OnClickStartGame});
  Fire(GuideEvent::OnRefreshMainPanel);
  EXPECT_EQ(StateOf(1), GuideState::Finished);
  EXPECT_EQ(StateOf(2), GuideState::Active);
  EXPECT_THAT(profilePort.shows, ElementsAre("hide"));
  // The successor starts at the end of the frame.
  Step();
  EXPECT_EQ(StateOf(2), GuideState::Guiding);
  EXPECT_THAT(profilePort.shows, ElementsAre("hide", "show 2"));
}

TEST_F(GuideManagerTest, ConditionsTestTheValueAgainstTheirParameter) {
  struct Case {
    ConditionModel condition;
    bool holds;
  };
  UserData->Coin = 50;
  UserData->UnlockedTroopIds = {104};
  // The profile's value stands on the left of the comparison: with 50 coins, Greater 40 holds and
  // Lesser 40 does not. Soul 105 is not in UnlockedTroopIds, so it counts as locked.
  const Case cases[] = {
      {{.ConditionType = ConditionType::Coin, .CompareType = CompareType::Greater, .CompareIntParm = 40},
       true},
      {{.ConditionType = ConditionType::Coin, .CompareType = CompareType::Lesser, .CompareIntParm = 40},
       false},
      {{.ConditionType = ConditionType::TroopLocked,
        .CompareType = CompareType::Equal,
        .CompareIntParm = 105},
       true},
      {{.ConditionType = ConditionType::TroopLocked,
        .CompareType = CompareType::NotEqual,
        .CompareIntParm = 104},
       false},
      {{.ConditionType = ConditionType::LastFormationValid,
        .CompareType = CompareType::Equal,
        .CompareIntParm = 9},
       true},
      {{.ConditionType = ConditionType::CurrentLevel, .CompareType = CompareType::Equal, .CompareIntParm = 0},
       true},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh step, as one that an earlier case left in Guiding could not be
    // triggered again.
    UserData->GuideInfoDic.clear();
    UseStep(1, 0, {GuideEvent::OnRefreshMainPanel}, {GuideEvent::OnClickStartGame}).StaticData.Conditions = {
        {c.condition}};
    Fire(GuideEvent::OnRefreshMainPanel);
    EXPECT_EQ(StateOf(1) == GuideState::Guiding, c.holds) << static_cast<int>(c.condition.ConditionType);
    // A case that holds leaves its step on screen, and clearing the list does not touch the
    // manager's flag. Left set, it would keep the next case from starting its step.
    GuideManager->IsGuiding = false;
  }
}

TEST_F(GuideManagerTest, AShowThatFailsLeavesTheStepToItsCompletion) {
  profilePort.failShows = true;
  Fire(GuideEvent::OnRefreshMainPanel);
  ExpectError("the overlay template is missing");
  EXPECT_TRUE(WasLogged("TriggerGuide eror:{\"Id\":1001"));
  // The step's state and the manager's flag part here: the step counts as started, so its
  // completion event can still finish it, while the cleared flag records that nothing is on
  // screen.
  EXPECT_EQ(StateOf(1001), GuideState::Guiding);
  EXPECT_FALSE(GuideManager->IsGuiding);
  Fire(GuideEvent::OnClickStartGame);
  EXPECT_EQ(StateOf(1001), GuideState::Finished);
}

TEST_F(GuideManagerTest, AClosedGuideOrTrainingIgnoresEvents) {
  GameDataManager->CloseGuide = true;
  Fire(GuideEvent::OnRefreshMainPanel);
  // Reopened before training mode is set, so that each of the two switches is seen to block the
  // event by itself.
  GameDataManager->CloseGuide = false;
  profilePort.trainingMode = true;
  Fire(GuideEvent::OnRefreshMainPanel);
  EXPECT_EQ(StateOf(1001), GuideState::Active);
  EXPECT_THAT(profilePort.shows, IsEmpty());
}

}  // namespace
}  // namespace drevomil
