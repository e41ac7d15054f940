// The result panel on the menu scene, over a battle driver whose tallies the tests set.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/GameHelperRewards.h"
#include "profile/QuestsManager.h"
#include "profile/Wallet.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuTest.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/CursorHandler.h"
#include "ui/battle/LosePanel.h"
#include "ui/battle/RewardListItem.h"
#include "ui/battle/WinPanel.h"

namespace drevomil {
namespace {

class WinPanelTest : public MenuBattle<MenuTest> {
 protected:
  /// The menu with its battle display up, and a battle that has waves left.
  void EnterBattle(int coins = 120) {
    OpenMenu();
    Menu()->battleHUDPanel->Object().SetActive(true);
    panel = Scenes::FindComponent<WinPanel>(Search::All);
    world->LevelRewardCoinCount = coins;
    GameDataManager->SpawnInfos.resize(kWaves);
    world->LevelSpawnCount = 0;
    world->BattleDuration = 65;
    EventDispatcher::AddEventListener(Texts::EventSpawnUICoins,
                                      [this](const EasyDiamondParameter& burst) { bursts.push_back(burst); });
    GameEventManager::AddEventListener(GameEvents::UpdateCurrency, [this](CurrencyType type) {
      currencyUpdates += type == CurrencyType::Coin;
    });
  }

  /// As the display opens the panel after the hero's death.
  void Die() {
    panel->Object().SetActive(true);
    panel->Init(false);
    Step();
  }

  /// The report of a death with no revival left, its collect buttons up.
  void OpenReport() {
    Menu()->LevelADReliveCount = StaticDatas->PlayerAdReliveMaxCount;
    Die();
    Advance(WinPanel::kButtonDelay + 0.05f);
  }

  /// What the video flow does on a skip, or without network: the mask goes and no callback runs.
  void SkipVideo() {
    videos.requests.erase(videos.requests.begin());
    EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  }

  bool OfferShown() { return panel->RelivePanel->IsActiveInHierarchy(); }
  bool ReportShown() { return panel->ReportPanel->IsActiveInHierarchy(); }
  int CountOf(std::string_view prefix) {
    return static_cast<int>(
        std::ranges::count_if(analytics, [&](const std::string& line) { return line.starts_with(prefix); }));
  }

  static constexpr int kWaves = 3;
  Ref<WinPanel> panel;
  std::vector<EasyDiamondParameter> bursts;
  int currencyUpdates = 0;
};

TEST_F(WinPanelTest, ADeathOffersARevivalOnlyWhileWavesAndVideoRevivalsAreLeft) {
  struct Case {
    int revivalsUsed;
    bool wavesFinished;
    bool offer;
  };
  EnterBattle();
  for (const Case& c : {Case{0, false, true}, Case{1, false, true}, Case{2, false, true},
                        Case{3, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.revivalsUsed << " revivals, waves finished " << c.wavesFinished);
    panel->Object().SetActive(false);
    Menu()->LevelADReliveCount = c.revivalsUsed;
    world->LevelSpawnCount = c.wavesFinished ? kWaves : kWaves - 1;
    world->IsSuspended = false;
    Die();
    EXPECT_EQ(OfferShown(), c.offer);
    EXPECT_EQ(ReportShown(), !c.offer);
    EXPECT_EQ(panel->isWaitToRelive, c.offer);
    // The battle stands still under the panel, but time goes on.
    EXPECT_TRUE(world->IsSuspended);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(WinPanelTest, TheOfferCountsDownNineSecondsOfGameTimeAndShowsItsDeclineAfterTwo) {
  EnterBattle();
  Die();
  EXPECT_EQ(panel->ReliveSeconds->GetText(), "9");
  EXPECT_FALSE(panel->BtnReportBtn->IsActiveSelf());
  Advance(1.9f);
  EXPECT_EQ(panel->ReliveSeconds->GetText(), "8");
  EXPECT_FALSE(panel->BtnReportBtn->IsActiveSelf());
  Advance(0.2f);
  EXPECT_TRUE(panel->BtnReportBtn->IsActiveSelf());
  EXPECT_NEAR(panel->ReliveProgress->fillAmount, (9 - 2.1f) / 9, 0.02f);

  // A paused game holds the countdown.
  Time::SetScale(0);
  Advance(20);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(panel->ReliveSeconds->GetText(), "7");
  Time::SetScale(1);

  Advance(6.8f);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(panel->ReliveSeconds->GetText(), "1");
  Advance(0.2f);
  EXPECT_TRUE(ReportShown());
  EXPECT_FALSE(OfferShown());
}

TEST_F(WinPanelTest, DecliningOpensTheReportAtOnce) {
  EnterBattle();
  Die();
  Advance(2.1f);
  finger.Tap("RelivePanel/Frame/Body/Decline");
  EXPECT_TRUE(ReportShown());
  EXPECT_FALSE(panel->isWaitToRelive);
}

TEST_F(WinPanelTest, AWatchedRevivalVideoRevivesAndClosesThePanel) {
  EnterBattle();
  Menu()->LevelADReliveCount = 1;
  Die();
  Advance(2.1f);
  finger.Tap("RelivePanel/Frame/Body/Relive");
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests[0].tag, "ReliveVideo");
  EXPECT_EQ(CountOf("ReliveVideo"), 1);
  videos.Watch();
  Step();
  EXPECT_EQ(Menu()->LevelADReliveCount, 2);
  EXPECT_EQ(world->ReliveTimes, 1);
  EXPECT_FALSE(world->IsSuspended);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_EQ(CountOf("ReliveVideoSucceed level=0"), 1);
  EXPECT_EQ(CountOf("qz_button_click panel=relive button_name=复活"), 1);

  // The next death makes the last offer; its decline button stays from the first.
  Die();
  EXPECT_TRUE(OfferShown());
  EXPECT_TRUE(panel->BtnReportBtn->IsActiveInHierarchy());
  EXPECT_EQ(panel->ReliveSeconds->GetText(), "9");
}

TEST_F(WinPanelTest, ARevivalVideoThatEndsAfterTheOfferIsGoneDoesNothing) {
  EnterBattle();
  Die();
  finger.Tap("RelivePanel/Frame/Body/Relive");
  videos.Fail();  // A failed video changes nothing: the offer stays.
  EXPECT_TRUE(OfferShown());
  finger.Tap("RelivePanel/Frame/Body/Relive");
  Advance(9.1f);
  ASSERT_TRUE(ReportShown());
  videos.Watch();
  Step();
  EXPECT_EQ(Menu()->LevelADReliveCount, 0);
  EXPECT_EQ(world->ReliveTimes, 0);
  EXPECT_TRUE(world->IsSuspended);
  EXPECT_TRUE(ReportShown());
}

TEST_F(WinPanelTest, TheReportShowsLevelTimeAndTheCoinsAfterTheDifficultyFactor) {
  EnterBattle(120);
  world->BattleDuration = 3725;  // An hour, two minutes and five seconds: the hour is not shown.
  MapHyper hard;
  hard.GoldMultiplier = 1.5f;
  world->Hyper = hard;
  OpenReport();
  EXPECT_EQ(panel->TextLevel->GetText(), "等级0<color=#ffffeb>成功存活</color>02:05");
  EXPECT_EQ(panel->levelRewardCoinCount, 180);
  EXPECT_EQ(panel->TextRewardCoinCount->GetText(), "180");
  EXPECT_EQ(panel->TextNotDoubleCoin->GetText(), "领取 元宝180");
}

TEST_F(WinPanelTest, APlainCollectionTwoSecondsInPaysOnceFliesTheCoinsAndLeavesASecondLater) {
  EnterBattle(120);
  Menu()->LevelADReliveCount = 3;
  Die();
  Advance(1.9f);
  EXPECT_FALSE(panel->BtnNotDouble->IsActiveSelf());
  Advance(0.2f);
  const int before = Wallet->Coin();
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  EXPECT_EQ(Wallet->Coin(), before + 120);
  EXPECT_EQ(currencyUpdates, 1);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0].Count, 50);  // A burst holds no more than 50 icons.
  EXPECT_EQ(bursts[0].SpawnPosition, panel->TextRewardCoinCount->Object().Position());
  EXPECT_EQ(bursts[0].TargetPosition, Menu()->ImgCoin->Position());

  // Further presses pay nothing, and the panel still leaves on time.
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  finger.Tap("ReportPanel/Frame/Body/Double");
  EXPECT_TRUE(videos.requests.empty());
  Advance(0.8f);
  EXPECT_TRUE(panel->Object().IsActiveSelf());
  Advance(0.25f);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_EQ(Wallet->Coin(), before + 120);
  EXPECT_EQ(CountOf("qz_button_click panel=win button_name=下一步（胜利）"), 1);
}

TEST_F(WinPanelTest, AVideoPaysTheRolledMultiplierOfTheReportedCoins) {
  EnterBattle(120);
  MapHyper hard;
  hard.GoldMultiplier = 1.5f;
  world->Hyper = hard;
  StaticDatas->RewardCoinPowerProps = {0, 1};  // Every roll but one of exactly 0 lands on the x3 slot.
  OpenReport();
  const int before = Wallet->Coin();
  finger.Tap("ReportPanel/Frame/Body/Double");
  EXPECT_EQ(panel->RewardCoinMultiplier, 3);
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests[0].tag, "VideoWinDoubleReward");
  videos.Watch();
  Step();
  EXPECT_EQ(Wallet->Coin(), before + 540);
  EXPECT_EQ(panel->TextDoubleCoinPower->GetText(), "x3");
  EXPECT_EQ(panel->TextDoubleCoinCount->GetText(), "+540");
  EXPECT_FALSE(panel->BtnNotDouble->IsActiveSelf());
  EXPECT_EQ(currencyUpdates, 1);  // The counter hears of the multiplied coins too.
  EXPECT_EQ(CountOf("WinDoubleRewardSucceed"), 1);
  ASSERT_EQ(bursts.size(), 1u);
  Advance(WinPanel::kLeaveDelay + 0.05f);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
}

TEST_F(WinPanelTest, AfterASkippedFailedOrOfflineVideoBothButtonsWorkAndTheCoinsArePaidOnce) {
  EnterBattle(100);
  StaticDatas->RewardCoinPowerProps = {1};
  OpenReport();
  const int before = Wallet->Coin();

  // Under way, the video holds both buttons.
  finger.Tap("ReportPanel/Frame/Body/Double");
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  EXPECT_EQ(Wallet->Coin(), before);
  videos.Fail();
  EXPECT_FALSE(panel->isWaitVideFinished);
  // The rolled multiplier stays, and a second try plays another video for it.
  EXPECT_TRUE(panel->cursorHandler->IsStopped());
  finger.Tap("ReportPanel/Frame/Body/Double");
  ASSERT_EQ(videos.requests.size(), 1u);
  SkipVideo();
  EXPECT_FALSE(panel->isWaitVideFinished);
  EXPECT_EQ(panel->TextDoubleCoinPower->GetText(), "x2");

  // A video whose outcome never comes back, and then a plain collection.
  finger.Tap("ReportPanel/Frame/Body/Double");
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  EXPECT_EQ(Wallet->Coin(), before + 100);
  // Its reward arriving after all pays nothing more.
  videos.Watch();
  Step();
  EXPECT_EQ(Wallet->Coin(), before + 100);
  EXPECT_EQ(bursts.size(), 1u);
  Advance(WinPanel::kLeaveDelay + 0.05f);
  EXPECT_EQ(CountOf("qz_button_click panel=win"), 1);
}

TEST_F(WinPanelTest, QuittingWhilePausedOpensTheReportThatLeavesUncompletedAndADeathDoesNotReopenIt) {
  EnterBattle(80);
  Time::SetScale(0);  // The pause panel's pause.
  Step();
  panel->Object().SetActive(true);
  int backs = 0;
  panel->InitWithReportByUserQuit([&backs] { ++backs; });
  Step();
  EXPECT_TRUE(ReportShown());
  const float fill = panel->cursorHandler->progress->fillAmount;
  Advance(WinPanel::kButtonDelay + 0.05f);
  EXPECT_EQ(panel->cursorHandler->progress->fillAmount, fill);
  ASSERT_TRUE(panel->BtnNotDouble->IsActiveSelf());

  // The hero's death, reported meanwhile, leaves the quit report as it is.
  panel->Init(false);
  Step();
  EXPECT_TRUE(ReportShown());
  EXPECT_TRUE(panel->BtnNotDouble->IsActiveSelf());
  ASSERT_TRUE(panel->onBackHandler);

  const int before = Wallet->Coin();
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  Advance(WinPanel::kLeaveDelay + 0.05f);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Wallet->Coin(), before + 80);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_EQ(CountOf("qz_button_click panel=win"), 0);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(WinPanelTest, TheReportGrantsFinishedQuestsAndListsTheirRewards) {
  EnterBattle(0);
  QuestsManager->OnQuestEvent(CompleteType::Kill, -1, 50, true);     // Quest 1: 200 coins.
  QuestsManager->OnQuestEvent(CompleteType::Destroy, -1, 20, true);  // Quest 3: a weapon.
  const int before = Wallet->Coin();
  OpenReport();
  EXPECT_EQ(Wallet->Coin(), before + 200);
  std::vector<std::string> names;
  for (const Ref<SceneObject>& row : panel->RewardRoot->Children()) {
    const Ref<RewardListItem> item = row->GetComponent<RewardListItem>();
    EXPECT_TRUE(item->ImgIcon->overrideSprite);
    names.push_back(item->TextName->GetText());
  }
  std::ranges::sort(names);
  EXPECT_EQ(names,
            (std::vector<std::string>{"元宝200", GameHelper::GetRewardName(RewardType::Weapon, 106, 1)}));

  // A battle without coins collects nothing, flies nothing and still leaves.
  finger.Tap("ReportPanel/Frame/Body/NotDouble");
  EXPECT_EQ(Wallet->Coin(), before + 200);
  EXPECT_TRUE(bursts.empty());
  Advance(WinPanel::kLeaveDelay + 0.05f);
  EXPECT_FALSE(panel->Object().IsActiveSelf());

  // The next report starts with an empty list: the quests were claimed.
  panel->Object().SetActive(true);
  panel->Init(true);
  Step();
  EXPECT_EQ(panel->RewardRoot->ChildCount(), 0);
}

TEST_F(WinPanelTest, TheLostBattlePanelWorksWhenOpened) {
  EnterBattle();
  world->BattleDuration = 3725;  // Its time counts whole minutes.
  const Ref<SceneObject> display(&Menu()->battleHUDPanel->Object());
  struct Case {
    const char* button;
    const char* event;
  };
  for (const Case& c : {Case{"Retry", "qz_button_click panel=lost button_name=重试"},
                        Case{"Back", "qz_button_click panel=lost button_name=返回主界面（胜利）"}}) {
    const Ref<SceneObject> lost = Instantiate(Prefab::Load("UI/Battle/LosePanel"), display);
    lost->GetComponent<LosePanel>()->Init();
    EXPECT_EQ(lost->Find("Frame/Body/Time")->GetComponent<Text>()->GetText(), "战斗时长 62:05");
    EXPECT_EQ(lost->Find("Frame/Body/Cost/Label")->GetComponent<Text>()->GetText(), "0");
    finger.Tap(std::string("LosePanel/Frame/Body/") + c.button);
    EXPECT_FALSE(lost->IsActiveSelf());
    EXPECT_EQ(CountOf(c.event), 1);
    Destroy(lost);
    Step();
  }
}

}  // namespace
}  // namespace drevomil
