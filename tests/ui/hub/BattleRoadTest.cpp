/*
 * Follows the road from the menu into a battle and back: a map is chosen, its scene loads, the
 * battle runs and is left with a result. The fixture adds shortcuts for map data, cards and
 * analytics to the entering, leaving and waiting helpers it inherits. Loading and unloading take
 * several frames, so the tests wait for a state before they read it. Results are checked in the
 * hub's state, the loaded scenes, the user's data and the analytics lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "combat/ShakeManager.h"
#include "combat/TouchJoystickParent.h"
#include "data/GameDataManager.h"
#include "engine/Calendar.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "platform/PlatformPort.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "support/ui/BattleMenuTest.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/hub/MainUI.h"
#include "ui/meta/MapPanel.h"

namespace drevomil {
namespace {

class BattleRoadTest : public BattleMenuTest {
 protected:
  // Casts away const so that a test can alter the loaded map table. The id must exist, as the
  // pointer is not checked. A changed entry stays changed, so a test that plays the map again
  // afterwards first puts it back.
  BigMapInfo& Map(int id) { return const_cast<BigMapInfo&>(*GameDataManager->GetMapInfo(id)); }
  // Tab 1 holds the cards behind the HardTab button.
  Ref<MapItem> Card(int tab, int index) { return Menu()->mapPanel->Items().at(tab).at(index); }
  /// Opens the map choice through the soul panel, as a player does.
  void OpenMapChoice() {
    OpenMenu();
    finger.Tap("MainScreen/Start");
    finger.Tap("RolePanel/Activated/Use");
  }
  /// Steps until the battle has lasted that many seconds of engine time.
  void AdvanceBattleTo(float seconds) { Advance(seconds - (Time::Now() - Menu()->PlayStartTime)); }
  bool OverlayShown() { return Menu()->changeScenesLoading->Object().IsActiveInHierarchy(); }
  /// The analytics lines that begin with `name`.
  std::vector<std::string> Logged(std::string_view name) {
    // Lines keep the order in which they were logged. The match is by prefix, so a longer event
    // name with the same beginning would be returned too.
    std::vector<std::string> lines;
    for (const std::string& line : analytics) {
      if (line.starts_with(name)) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(BattleRoadTest, TheStartButtonLeadsIntoABattleOnItsOwnSceneAndBack) {
  // A pending unlock tip for the very map about to be played; entering it must clear the tip.
  UserData->NewMapUnlockTips = {10001};
  EnterBattle();
  EXPECT_EQ(Scenes::ActiveName(), "BattleBamboo");
  ASSERT_TRUE(World()->CurrentPlayer);
  EXPECT_FALSE(Menu()->menuPanel->IsActiveInHierarchy());
  EXPECT_FALSE(Menu()->mapPanel->Object().IsActiveInHierarchy());
  EXPECT_FALSE(Menu()->menuBackdrop->IsActiveInHierarchy()) << "the menu's backdrop would hide the battle";
  EXPECT_TRUE(UserData->NewMapUnlockTips.empty());
  EXPECT_EQ(UserData->LastPlayMapId, 10001);
  EXPECT_EQ(
      Logged("qz_start_play"),
      std::vector<std::string>{"qz_start_play ectype_type=休闲模式 ectype_id=10001 ectype_name=竹林幽径"});

  Leave();
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  EXPECT_FALSE(World()->CurrentPlayer);
  EXPECT_FALSE(Menu()->battleHUDPanel->Object().IsActiveInHierarchy());
  EXPECT_TRUE(Menu()->menuBackdrop->IsActiveInHierarchy());
}

TEST_F(BattleRoadTest, TheBattlesStickSteersTheHeroAndGoesWithTheScene) {
  EnterBattle();
  // The battle may already be running after EnterBattle, so it is started only if it is not.
  if (!World()->IsBattleStarted) World()->StartBattle();
  const Vector3 start = World()->CurrentPlayer->FeetPosition();
  // Anywhere below the display's bars; up the screen is forward.
  finger.Press(Vector2(540, 700));
  finger.MoveTo(Vector2(540, 900));
  Advance(0.5f);
  EXPECT_GT(World()->CurrentPlayer->FeetPosition().z, start.z + 1);
  finger.Release();
  Leave();
  EXPECT_EQ(Scenes::FindComponent<TouchJoystickParent>(Search::All), nullptr);
}

TEST_F(BattleRoadTest, OnAWideScreenTheBattleBeginsFramed) {
  // Set before entering, so that the camera meets the wide screen from its first frame.
  engine->SetScreenSize({1920, 1080});
  EnterBattle();
  // Only an upright screen snaps to its height on the first step; a wide one starts there.
  EXPECT_NEAR(World()->CameraBase->Position().y, 12, 0.5f);
}

TEST_F(BattleRoadTest, ASecondBattleLeavesNoMoreObjectsBehindThanTheFirst) {
  const auto fight = [this] {
    EnterBattle();
    if (!World()->IsBattleStarted) World()->StartBattle();
    // Waits for foes, so that there is something of the battle to clear away.
    StepUntil([this] { return !World()->currentEnemies.empty(); });
    Advance(3);
    Leave();
    Step(3);
    return Scenes::ObjectCount();
  };
  // The baseline is taken after the first battle, not before it: objects made once and kept are
  // allowed, while anything left behind by each battle would raise the second count.
  const int afterFirst = fight();
  EXPECT_EQ(fight(), afterFirst);
}

TEST_F(BattleRoadTest, OnlyTheCloseAfterTheLoadSwitchesToTheBattleAndTheOverlayGoesAMomentLater) {
  OpenMapChoice();
  finger.Tap(Ref<SceneObject>(&Card(0, 0)->Object()));
  // The tap only starts the load; the battle's scene is not ready yet.
  EXPECT_TRUE(Menu()->IsSceneLoading);
  EXPECT_TRUE(OverlayShown());
  // The hero's placement closes the overlay while the scene still counts as loading: no battle mode yet.
  Menu()->OnPlayerEnter();
  EXPECT_FALSE(Menu()->battleHUDPanel->Object().IsActiveInHierarchy());
  EXPECT_TRUE(Menu()->menuPanel->IsActiveInHierarchy());

  StepUntil([this] { return !Menu()->IsSceneLoading; });
  EXPECT_EQ(Menu()->state, GameState::Playing);
  EXPECT_TRUE(Menu()->battleHUDPanel->Object().IsActiveInHierarchy());
  EXPECT_FALSE(Menu()->LoadingMask->IsActiveInHierarchy());
  ASSERT_TRUE(OverlayShown());
  // Real time counts, so a stopped battle clock does not hold the overlay up.
  Time::SetScale(0);
  // The overlay is still up after 0.25 seconds and gone after 0.35, so its delay must end between
  // the two.
  Advance(0.25f);
  EXPECT_TRUE(OverlayShown());
  Advance(0.1f);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(BattleRoadTest, TheLoadingBarFollowsTheLoad) {
  OpenMenu();
  Menu()->UpdateLoadingProgress(0.25f);
  EXPECT_FLOAT_EQ(Menu()->LoadingProgress->fillAmount, 0.25f);
  // The cursor rides on the end of the fill: on a bar 400 wide, a quarter loaded puts it at 100.
  const float width = Widget::Of(*Menu()->LoadingBar).Size().x;
  EXPECT_FLOAT_EQ(Widget::Of(*Menu()->LoadingCursor).AnchoredPosition().x, width * 0.25f);
}

TEST_F(BattleRoadTest, AChallengeStartsItsCooldownWhenChosenEvenIfLeftAtOnce) {
  UserData->UnlockedMapIds.push_back(20001);
  const LocalTime before = UserData->LastChallengeDateTime;
  OpenMenu();
  finger.Tap("MainScreen/Challenge");
  finger.Tap("RolePanel/Activated/Use");
  // The only open challenge map is chosen by itself.
  StepUntil([this] { return InBattle(); });
  EXPECT_EQ(Menu()->CurrentBigMapInfo->Id, 20001);
  // Taken while the battle still runs, to show that the choice itself set the time and that
  // leaving does not move it.
  const LocalTime chosen = UserData->LastChallengeDateTime;
  EXPECT_GT(chosen, before);
  Leave();
  EXPECT_EQ(UserData->LastChallengeDateTime, chosen);
  EXPECT_FALSE(Menu()->mainUI->challengeBtn->interactable);
}

TEST_F(BattleRoadTest, ALevelBeyondTheDifficultyListRunsWithoutARecord) {
  // One entry is left in the difficulty list, so level 2, chosen below, lies past its end.
  Map(10001).Hypers.resize(1);
  OpenMapChoice();
  Menu()->OnMapChosen(Card(1, 0), 2);
  StepUntil([this] { return InBattle(); });
  EXPECT_EQ(Menu()->CurrentMapLevel, 2);
  EXPECT_EQ(Menu()->CurrentMapHyper, nullptr);
  EXPECT_FALSE(World()->Hyper);
}

TEST_F(BattleRoadTest, AChoiceWhileASceneLoadsDoesNothing) {
  // Unlocks the second map, so that the choice refused below is one that could otherwise be
  // played.
  UserData->UnlockedMapIds.push_back(10002);
  OpenMapChoice();
  Menu()->OnMapChosen(Card(0, 0), 0);
  ASSERT_TRUE(Menu()->IsSceneLoading);
  // Both ways into a battle are tried during the load. The first map must still be the one that
  // opens, and the second map's scene must not be loaded.
  Menu()->OnMapChosen(Card(0, 1), 0);
  Menu()->Play();
  StepUntil([this] { return InBattle(); });
  EXPECT_EQ(Menu()->CurrentBigMapInfo->Id, 10001);
  EXPECT_FALSE(Scenes::IsLoaded("BattleTerrace"));
}

TEST_F(BattleRoadTest, EachQuitTypeLeavesWithItsResultAndAnUnknownOneStays) {
  struct Case {
    int quitType;
    std::string event;
    std::string result;
  };
  for (const Case& c : {Case{0, "OnQuitBattle", "uncompleted"}, Case{1, "OnSucceed", "success"},
                        Case{2, "OnFailed", "fail"}}) {
    SCOPED_TRACE(c.quitType);
    // Three battles share one test, so the lines and the flag are reset each round; otherwise a
    // later round could pass on what an earlier one left.
    analytics.clear();
    UserData->AccumulativeBattleTimeOver = false;
    EnterBattle();
    Leave(c.quitType);
    ASSERT_EQ(Logged(c.event).size(), 1u);
    // The level is the hero's, whose battle it is.
    EXPECT_EQ(Logged(c.event)[0], c.event + " level=1 map=10001");
    ASSERT_EQ(Logged("qz_end_play").size(), 1u);
    // The spaces around the result make the whole word match.
    EXPECT_NE(Logged("qz_end_play")[0].find(" result=" + c.result + " "), std::string::npos);
    EXPECT_EQ(UserData->AccumulativeBattleTimeOver, c.quitType == 1);
    EXPECT_FALSE(GameDataManager->IsFromBattleResult);
  }

  EnterBattle();
  // Cleared after entering, so that the battle's own start line does not count against the unknown
  // quit type.
  analytics.clear();
  Menu()->OnClickBackToMain(5);
  Step(3);
  EXPECT_TRUE(InBattle());
  EXPECT_TRUE(analytics.empty());
}

TEST_F(BattleRoadTest, TheEndReportRoundsTheBattlesEngineTimeUp) {
  EnterBattle();
  // A world at rest drops nothing, so no level-up pauses the engine's clock meanwhile.
  World()->IsSuspended = true;
  // 10.2 seconds are reported as a duration of 11.
  AdvanceBattleTo(10.2f);
  Leave(0);
  ASSERT_EQ(Logged("qz_end_play").size(), 1u);
  EXPECT_EQ(
      Logged("qz_end_play")[0],
      "qz_end_play ectype_type=休闲模式 ectype_id=10001 ectype_name=竹林幽径 result=uncompleted duration=11 "
      "passed=no lev=0 scene_id=10001 scene_lev=0");
}

TEST_F(BattleRoadTest, AWinCountsTheBattlesWholeSecondsAndPassesTheMap) {
  EnterBattle();
  // Unlike the end report, a win drops the fraction: 5.7 seconds count as 5, both in the hub and
  // in the user's data.
  AdvanceBattleTo(5.7f);
  Menu()->ToWin();
  EXPECT_EQ(Menu()->state, GameState::LevelUp);
  EXPECT_EQ(Menu()->LevelPlaySeconds, 5);
  EXPECT_EQ(UserData->LevelPassCountDic[10001], 1);
  EXPECT_EQ(UserData->LevelPassTimeDic[10001], 5);
  EXPECT_EQ(GameDataManager->LevelSucceedTimes, 1);
  // A won battle is left like any other.
  Menu()->DoBackToMain("success", false);
  StepUntil([this] { return AtMainMenu(); });
}

TEST_F(BattleRoadTest, TheRetryWaitsForTheUnloadAndTakesTheSameMapAndLevelWithoutASoul) {
  // Opens level 1 of the map, so that its card on the hard tab can be chosen.
  UserData->UnlockedMapLevelDict[10001] = 1;
  OpenMapChoice();
  finger.Tap("MapPanel/HardTab");
  finger.Tap(Ref<SceneObject>(&Card(1, 0)->Object()));
  StepUntil([this] { return InBattle(); });
  // Remembered because the retry names no soul and must come back with this one.
  const int soul = World()->CurrentSoulInfo->ID;

  // Frame by frame: the next load must not begin before the last battle's scene is gone.
  Menu()->DoBackToMain("success", true);
  // The starting values for the watch below, which notes a flag only when it turns from false to
  // true. Neither may be set yet: leaving only begins the unload.
  bool unloaded = Menu()->IsBattleSceneUnloaded;
  bool loading = Menu()->IsSceneLoading;
  EXPECT_FALSE(unloaded);
  EXPECT_FALSE(loading);
  std::vector<std::string> order;
  // The condition runs at each step and does the recording as a side effect, so the order list
  // shows which flag rose first.
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        if (!unloaded && Menu()->IsBattleSceneUnloaded) order.push_back("unloaded");
        if (!loading && Menu()->IsSceneLoading) order.push_back("loading");
        unloaded = Menu()->IsBattleSceneUnloaded;
        loading = Menu()->IsSceneLoading;
        return InBattle();
      },
      10));
  EXPECT_EQ(order, (std::vector<std::string>{"unloaded", "loading"}));
  EXPECT_EQ(Menu()->CurrentMapLevel, 1);
  EXPECT_EQ(Menu()->CurrentMapHyper, Map(10001).Hyper(1));
  // Without a soul of its own the battle keeps the last one.
  EXPECT_EQ(World()->CurrentSoulInfo->ID, soul);
}

TEST_F(BattleRoadTest, AMapWhoseBattleCannotBeginLeadsBackToTheMainMenu) {
  // The scene itself exists, so the load gets as far as starting the battle and fails there, for
  // want of its waves.
  Map(10001).SpawnInfoName = "NoSuchWaves";
  OpenMapChoice();
  finger.Tap(Ref<SceneObject>(&Card(0, 0)->Object()));
  StepUntil([this] { return AtMainMenu(); });
  ExpectError("cannot begin");
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Menu()->LoadingMask->IsActiveInHierarchy());
  EXPECT_FALSE(Menu()->mapPanel->Object().IsActiveInHierarchy());
  EXPECT_EQ(Scenes::ActiveName(), "Main");

  // The road is open again.
  Map(10001).SpawnInfoName = "Waves10001";
  // Entering the same map again shows that the failed try left no loading state behind to block
  // the next choice.
  EnterBattle();
}

TEST_F(BattleRoadTest, AMapWithoutItsSceneLeadsBackToTheMainMenu) {
  // Here the scene is what is missing, so the road ends earlier, at the load; the overlay must go
  // all the same.
  Map(10001).SceneName = "NoSuchBattle";
  OpenMapChoice();
  finger.Tap(Ref<SceneObject>(&Card(0, 0)->Object()));
  ExpectError("NoSuchBattle");
  StepUntil([this] { return AtMainMenu(); });
  EXPECT_FALSE(OverlayShown());
}

TEST_F(BattleRoadTest, TheHubPlaysTheBattlesHapticRequestsAtItsFlush) {
  // Stands in for the device's haptics and keeps the strengths it is asked to play, in order.
  struct Recording : IHaptics {
    void Impact(ShakeType strength) override { impacts.push_back(strength); }
    std::vector<ShakeType> impacts;
  };
  const Recording& haptics = Haptics.Install<Recording>();
  UserData->EnableShake = true;
  EnterBattle();
  ShakeManager::LightShake();
  ShakeManager::HeavyShake();
  // Both requests fall within one interval and come out as a single impact of the stronger kind.
  Advance(ShakeManager::ShakeMinInterval + 0.05f);
  EXPECT_EQ(haptics.impacts, std::vector<ShakeType>{ShakeType::Heavy});
}

TEST_F(BattleRoadTest, TheLowerTiersHearTheBattleOnlyWhileItRuns) {
  OpenMenu();
  // Outside a battle the ports answer with neutral values: level 0, no screen point, not running.
  EXPECT_EQ(ProfilePort->BattleUserLevel(), 0);
  EXPECT_FALSE(ProfilePort->WorldToScreenPoint(Vector3(0)));
  EXPECT_FALSE(PlatformPort->IsBattleRunning());
  EnterBattle();
  EXPECT_TRUE(PlatformPort->IsBattleRunning());
  EXPECT_EQ(PlatformPort->HubStateName(), "Playing");
  EXPECT_EQ(ProfilePort->BattleUserLevel(), World()->CurrentPlayer->StatsInfo.level);
  // The point is optional, so it is asserted before it is read.
  const std::optional<Vector2> hero = ProfilePort->WorldToScreenPoint(World()->CurrentPlayer->FeetPosition());
  ASSERT_TRUE(hero);
  EXPECT_NEAR(hero->x, 540, 1);
  Leave();
  EXPECT_EQ(ProfilePort->BattleUserLevel(), 0);
  EXPECT_FALSE(PlatformPort->IsBattleRunning());
}

}  // namespace
}  // namespace drevomil
