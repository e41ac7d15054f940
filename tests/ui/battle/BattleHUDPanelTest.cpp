// The battle display over a real battle entered from the menu scene.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/PropBase.h"
#include "combat/HurtRenderer.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "core/GamePoolManager.h"
#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "platform/GameLauncher.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "support/ui/MenuBattle.h"
#include "ui/battle/BattleRewardPanel.h"
#include "ui/battle/ChestPanel.h"
#include "ui/battle/PropInViewPosTips.h"
#include "ui/battle/RewardListItem.h"
#include "ui/battle/WinPanel.h"

namespace drevomil {
namespace {

// Every test begins inside a running battle and reaches the display, the hero and the world
// through the base. Tests change the battle's fields or fire its events, then check what the
// display shows.
class BattleHUDPanelTest : public MenuBattle<MenuTest> {
 protected:
  void SetUp() override {
    // The menu has to stand before StartBattle can enter a battle from it.
    MenuBattle::SetUp();
    StartBattle();
  }

  // Asks for the launcher's flag and a stopped clock together, since a battle with just one of
  // them is not properly held.
  bool Paused() const { return GameLauncher::Instance().IsGamePaused() && Time::Scale() == 0; }
  bool Shows(const Ref<SceneObject>& panel) const { return panel->IsActiveSelf(); }

  /// A boss chest dropped with a marker at that offset from the hero.
  Ref<PropBase> DropMarked(const Vector3& offset) {
    // The drop is placed relative to the hero's feet, so the distance is the same wherever he
    // stands.
    const Ref<PropHandler> prop = world->DoDropProp(Hero()->FeetPosition() + offset,
                                                    *GameDataManager->GetPropInfo(1002), true, nullptr);
    Step();
    return prop;
  }

  /// The screen point of a world point through the battle camera.
  Vector2 ScreenOf(const Vector3& position) {
    // Goes from the world to the viewport and then to screen points; the depth is dropped.
    const Vector3 screen = Camera::ViewportToScreenPoint(world->MainCamera()->WorldToViewportPoint(position));
    return {screen.x, screen.y};
  }
};

TEST_F(BattleHUDPanelTest, ShowsTimeKillsAndCoinsOfTheBattle) {
  // Seconds are cut, not rounded, so 59.9 shows 00:59. Hours are dropped: 3725 seconds are 62
  // minutes and 5 seconds, shown as 02:05.
  const std::pair<float, const char*> spans[] = {
      {0, "00:00"}, {59.9f, "00:59"}, {65, "01:05"}, {3725, "02:05"}};
  for (const auto& [seconds, text] : spans) EXPECT_EQ(BattleTimeText(seconds), text) << seconds;
  world->BattleDuration = 3725;
  world->LevelKillEnemyCount = 12;
  world->LevelRewardCoinCount = 340;
  // The labels are filled from the world's counters by the display's own frame, so one step is
  // needed.
  Step();
  EXPECT_EQ(Display()->textTime->GetText(), "02:05");
  EXPECT_EQ(Display()->textKill->GetText(), "12");
  EXPECT_EQ(Display()->textCoin->GetText(), "340");
}

TEST_F(BattleHUDPanelTest, ShowsLevelAndExperienceTowardTheNextLevel) {
  EXPECT_EQ(Display()->textLevel->GetText(), "第1级");
  Hero()->StatsInfo.level = 2;
  Hero()->Exp = 300;
  // The labels follow the event, with no frame in between. The bar's fill is 300 / 750 = 0.4.
  GameEventManager::TriggerEvent(GameEvents::LevelUpInfo, Hero());
  EXPECT_EQ(Display()->textLevel->GetText(), "第2级");
  EXPECT_EQ(Display()->textLevelUpInfo->GetText(), "300/750");
  EXPECT_FLOAT_EQ(Display()->imageLevelUpProgress->fillAmount, 0.4f);
}

TEST_F(BattleHUDPanelTest, PauseButtonsStopAndResumeTheBattleAndShowTheRecipes) {
  finger.Tap("BattleHUD/Pause");
  EXPECT_TRUE(Shows(Display()->BackPanel));
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(world->IsSuspended);
  // The recipes open over the pause panel, and the battle stays paused behind both.
  finger.Tap("BackPanel/Frame/Body/Buttons/Recipes");
  EXPECT_TRUE(Menu()->SuperWeaponPanel->IsActiveSelf());
  // Closing the recipes must not resume the game, because the pause panel beneath still holds it.
  finger.Tap("SuperWeaponPanel/Frame/Close");
  EXPECT_FALSE(Menu()->SuperWeaponPanel->IsActiveSelf());
  EXPECT_TRUE(Shows(Display()->BackPanel));
  EXPECT_TRUE(Paused());
  finger.Tap("BackPanel/Frame/Body/Buttons/Resume");
  EXPECT_FALSE(Shows(Display()->BackPanel));
  EXPECT_FALSE(GameLauncher::Instance().IsGamePaused());
  // The flag, the clock and the world's suspension must all be released; one left behind would
  // keep part of the battle still.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(world->IsSuspended);
}

TEST_F(BattleHUDPanelTest, ALevelUpClosesThePausePanelAndPausesForTheRewards) {
  Display()->OnClickPauseBattle();
  // The level is set by hand and the event sent directly, which leaves out the hero's own
  // experience check.
  Hero()->StatsInfo.level = 3;
  GameEventManager::TriggerEvent(GameEvents::LevelUp, Hero());
  EXPECT_FALSE(Shows(Display()->BackPanel));
  EXPECT_TRUE(Display()->battleRewardPanel->Object().IsActiveSelf());
  // The pause has to pass from one panel to the other: closing the pause panel must not leave the
  // battle running behind the rewards.
  EXPECT_TRUE(Paused());
  EXPECT_EQ(Display()->textLevel->GetText(), "第3级");
  // Every weapon of the soul's starting list reports the level to the quests.
  ASSERT_TRUE(Hero()->SoulInfo && Hero()->SoulInfo->WeaponIds);
  for (const int id : *Hero()->SoulInfo->WeaponIds) {
    EXPECT_EQ(QuestsManager->battleStats[CompleteType::Level][id], 3) << id;
  }
}

TEST_F(BattleHUDPanelTest, TheHerosLevelUpHoldsTheBattleUntilTheRewardPanelCloses) {
  // The label shows 50 left over from 300, so the first level took 250. The next one asks for 750.
  Hero()->CheckLevelUp(300);
  EXPECT_EQ(Display()->textLevel->GetText(), "第2级");
  EXPECT_EQ(Display()->textLevelUpInfo->GetText(), "50/750");
  EXPECT_TRUE(Display()->battleRewardPanel->Object().IsActiveSelf());
  EXPECT_TRUE(Paused());
  // The recipes wait while the level-up is being settled.
  Display()->ShowSuperWeaponPanel();
  EXPECT_FALSE(Menu()->SuperWeaponPanel->IsActiveSelf());

  // As the reward panel does when it closes.
  Display()->battleRewardPanel->Object().SetActive(false);
  // The panel is hidden before the game resumes, so that nothing on screen still calls for a
  // pause. The half second below gives the hero's check time to finish.
  GameLauncher::Instance().GameResume();
  Advance(0.5f);
  EXPECT_FALSE(Hero()->IsLevelUpChecking);
  EXPECT_EQ(Time::Scale(), 1);
  // The same request as above now succeeds. Here the recipes pause the running battle themselves,
  // so closing them also ends the pause.
  finger.Tap("BattleHUD/Bars/Recipes");
  EXPECT_TRUE(Menu()->SuperWeaponPanel->IsActiveSelf());
  EXPECT_TRUE(Paused());
  finger.Tap("SuperWeaponPanel/Frame/Close");
  EXPECT_FALSE(GameLauncher::Instance().IsGamePaused());
}

TEST_F(BattleHUDPanelTest, AReleaseOnTheBattleViewPlacesATroopOnlyBeforeTheBattleStarts) {
  std::vector<Vector2> placed;
  GameEventManager::AddEventListener(GameEvents::PlaceTroop, [&placed](Vector2 at) { placed.push_back(at); });
  GameEventManager::TriggerEvent(GameEvents::PressRelease, Vector2(10, 20));
  EXPECT_TRUE(placed.empty());
  // The fixture's battle has already started, so the flag is turned back by hand.
  world->IsBattleStarted = false;
  GameEventManager::TriggerEvent(GameEvents::PressRelease, Vector2(10, 20));
  // One point, not two: the earlier release was dropped and not kept for later.
  EXPECT_EQ(placed, std::vector<Vector2>{Vector2(10, 20)});
}

TEST_F(BattleHUDPanelTest, AChestOrADeathClosesThePausePanelFirst) {
  // Each opener shows its panel and returns it, so one loop can check both. They are functions
  // because the panel must open after the pause panel is up.
  const std::pair<const char*, std::function<Ref<SceneObject>()>> openers[] = {
      {"chest",
       [this] {
         Display()->ShowChestPanel(*GameDataManager->GetPropInfo(1001));
         return Ref<SceneObject>(&Display()->chestPanel->Object());
       }},
      {"death",
       [this] {
         Display()->ShowWinPanel();
         return Ref<SceneObject>(&Display()->winPanel->Object());
       }},
  };
  for (const auto& [name, open] : openers) {
    // Puts the display back to its starting look, so that the second case does not begin with the
    // first one's panel.
    Display()->InitImage();
    Display()->OnClickPauseBattle();
    const Ref<SceneObject> panel = open();
    EXPECT_FALSE(Shows(Display()->BackPanel)) << name;
    EXPECT_TRUE(Shows(panel)) << name;
  }
}

TEST_F(BattleHUDPanelTest, SlotRowsShowTheRecordsThatFitAndBlankTheRest) {
  const auto record = [](int id, int level) {
    // Works on a copy of the table's record; setting the level on the shared one would reach the
    // rest of the battle.
    auto info = std::make_shared<WeaponInfo>(*GameDataManager->GetWeaponInfo(id, 1));
    info->level = level;
    return info;
  };
  const auto& rows = Display()->WeaponSlots;
  ASSERT_EQ(rows.size(), 6u);
  // Upgradeable at level 3; a super weapon that cannot rise; a weapon past its last level.
  Display()->UpdatePlayerSlots({record(100, 3), record(151, 1), record(101, 9), record(102, 1)},
                               WeaponType::Weapon);
  // In order: 100 at level 3 shows its number, 151 the super weapon label, 101 at level 9 the full
  // label and 102 at level 1 its number.
  const char* labels[] = {"3", "超武", "满级", "1"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(rows[i]->ImgIcon->IsEnabled()) << i;
    EXPECT_TRUE(rows[i]->ImgIcon->overrideSprite) << i;
    EXPECT_TRUE(rows[i]->TextName->Object().IsActiveSelf()) << i;
    EXPECT_EQ(rows[i]->TextName->GetText(), labels[i]) << i;
  }
  // Four records fill rows 0 to 3; rows 4 and 5 must lose both picture and label.
  for (int i = 4; i < 6; ++i) {
    EXPECT_FALSE(rows[i]->ImgIcon->IsEnabled()) << i;
    EXPECT_FALSE(rows[i]->TextName->Object().IsActiveSelf()) << i;
  }
  // The equipment rows are another list, untouched by weapons.
  EXPECT_FALSE(Display()->EquipSlots[0]->ImgIcon->IsEnabled());

  std::vector<std::shared_ptr<WeaponInfo>> many;
  // Eight records are more than a list of six rows could hold. The rows are filled and the surplus
  // has to be ignored, not written past the end.
  for (int i = 0; i < 8; ++i) many.push_back(record(201, 1));
  Display()->UpdatePlayerSlots(many, WeaponType::Equip);
  for (const Ref<RewardListItem>& row : Display()->EquipSlots) EXPECT_TRUE(row->ImgIcon->IsEnabled());
}

TEST_F(BattleHUDPanelTest, TheHealthBarFollowsTheHeroAndShowsHisHealth) {
  Hero()->Health = Hero()->MaxHealth() / 4;
  // Gives the camera and the bar time to catch up before their positions are compared.
  Advance(1);
  // The bar aims at a point one unit above the head, so the same point is projected here.
  const Vector2 head = ScreenOf(Hero()->HeadPosition() + Vector3(0, 1, 0));
  const Vector3 bar = Display()->playerHPBar->Position();
  EXPECT_NEAR(bar.x, head.x, 2);
  EXPECT_NEAR(bar.y, head.y, 2);
  // Compared with the hero's current ratio and not with a fixed 0.25, since his health may change
  // during that second.
  EXPECT_NEAR(Display()->imagePlayerHPBar->fillAmount, Hero()->Health / Hero()->MaxHealth(), 1e-5f);
}

TEST_F(BattleHUDPanelTest, ADamageNumberRisesFadesAndGoesBackWithoutItsDigits) {
  const Vector3 at = Hero()->FeetPosition() + Vector3(0, 1, 0);
  Display()->SpawnHitTip(at, 4567);
  const Ref<HurtRenderer> first = Scenes::FindComponent<HurtRenderer>();
  ASSERT_TRUE(first);
  // Four digits give five numbers, one more than the digits. In the same way the single 0 further
  // down gives two.
  EXPECT_EQ(first->Numbers().size(), 5u);
  Advance(0.5f);
  // Half a second in, the tip has risen two units and is still shown; by 0.7 seconds it has gone
  // back to the pool.
  EXPECT_NEAR(first->Object().Position().y, at.y + 2, 1e-3f);
  EXPECT_TRUE(first->Object().IsActiveInHierarchy());
  Advance(0.2f);
  EXPECT_FALSE(first->Object().IsActiveInHierarchy());

  // A negative hit shows 0, on the same pooled tip, and nothing of the hit before.
  Display()->SpawnHitTip(at, -12);
  const Ref<HurtRenderer> again = Scenes::FindComponent<HurtRenderer>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again.Get(), first.Get());
  EXPECT_EQ(again->Numbers().size(), 2u);
  // Counts the children as well as the list, so that digits of 4567 still hanging on the reused
  // object would be noticed.
  EXPECT_EQ(again->Object().GetComponentsInChildren<SpriteNumber>().size(), 2u);
  EXPECT_FALSE(again->Background()->IsActiveSelf());
  for (const Ref<Renderer>& renderer : again->Object().GetComponentsInChildren<Renderer>()) {
    EXPECT_EQ(renderer->color.a, 1) << "a new number starts seen";
  }
}

TEST_F(BattleHUDPanelTest, AMarkerSitsOnItsPickUpAndGoesToTheEdgeWhenItLeavesTheScreen) {
  const Ref<PropBase> prop = DropMarked(Vector3(2, 0, 2));
  ASSERT_EQ(Display()->propInViewPosTips.size(), 1u);
  // The reference is kept because the display's list is empty by the end of the test, when the
  // marker is checked once more.
  const Ref<PropInViewPosTips> marker = Display()->propInViewPosTips.front();
  // Held still, so that neither the camera nor the pick-up moves after the marker is placed.
  GameLauncher::Instance().GamePause();
  Step(60);
  const Vector2 onScreen = ScreenOf(prop->Object().Position());
  EXPECT_NEAR(marker->Object().Position().x, onScreen.x, 1);
  EXPECT_NEAR(marker->Object().Position().y, onScreen.y, 1);
  // The icon belongs to the marker at the screen's edge; over a visible pick-up it stays hidden.
  EXPECT_FALSE(marker->ImgTipIcon->Object().IsActiveSelf());
  // The arrow's picture points down at rest; turned, down points away from the middle toward the pick-up.
  const Vector2 middle = Widget::Of(Display()->Object()).ScreenRect().Center();
  // The direction from the middle of the display to the pick-up, as a unit vector. Turning (0, -1,
  // 0) by the arrow's rotation must give the same.
  const Vector2 outward = Normalized(onScreen - middle);
  const Vector3 pointing = marker->arrow->LocalRotation() * Vector3(0, -1, 0);
  EXPECT_NEAR(pointing.x, outward.x, 1e-3f);
  EXPECT_NEAR(pointing.y, outward.y, 1e-3f);

  // 200 units to the side is well off the screen. The marker then stops at the right edge, where x
  // equals the screen's width.
  prop->Object().SetPosition(Hero()->FeetPosition() + Vector3(200, 0, 0));
  Step();
  EXPECT_TRUE(marker->ImgTipIcon->Object().IsActiveSelf());
  EXPECT_NEAR(marker->screenPosTemp.x, static_cast<float>(Screen::Size().x), 1e-3f);
  EXPECT_NEAR(marker->Object().Position().x, static_cast<float>(Screen::Size().x), 1);
  // Far away it is drawn at its smallest.
  EXPECT_NEAR(marker->Object().LocalScale().x, StaticDatas->EnemyTipScaleMin, 1e-5f);

  // The flag alone, before the pick-up is gone, takes the marker off the list and switches its
  // object off.
  prop->IsPicking = true;
  Step();
  EXPECT_TRUE(Display()->propInViewPosTips.empty());
  EXPECT_FALSE(marker->Object().IsActiveInHierarchy());
}

TEST_F(BattleHUDPanelTest, LeavingTheBattleTakesEveryMarker) {
  DropMarked(Vector3(3, 0, 0));
  DropMarked(Vector3(-3, 0, 0));
  ASSERT_EQ(Display()->propInViewPosTips.size(), 2u);
  // A copy, because leaving the battle empties the display's own list and the markers could then
  // no longer be checked.
  const std::vector<Ref<PropInViewPosTips>> markers = Display()->propInViewPosTips;
  EventDispatcher::TriggerEvent(Texts::EventOnExitBattle);
  EXPECT_TRUE(Display()->propInViewPosTips.empty());
  for (const auto& marker : markers) EXPECT_FALSE(marker->Object().IsActiveInHierarchy());
}

TEST_F(BattleHUDPanelTest, EachQuitTypeLeavesTheBattleItsOwnWay) {
  // Compares beginnings only, since an event's name is followed by its values.
  const auto logged = [this](std::string_view prefix) {
    return std::ranges::count_if(analytics, [prefix](const std::string& e) { return e.starts_with(prefix); });
  };
  // The pause panel's quit button is the player's own quit: the report first, and the quit is logged only
  // once the report lets the player go.
  Display()->OnClickPauseBattle();
  finger.Tap("BackPanel/Frame/Body/Buttons/Quit");
  EXPECT_TRUE(Display()->winPanel->Object().IsActiveSelf());
  EXPECT_EQ(logged("OnQuitBattle"), 0);
  // Clears away the report opened by the quit button, so the cases below start without it.
  Display()->InitImage();

  struct Case {
    int quitType;
    const char* event;
    bool fromResult;
    bool timeOver;
  };
  const auto tapped = [] {
    // A played sound leaves its path in the dictionary, which shows that the tap was heard. The
    // dictionary is cleared below because the taps above may already have put it there.
    return AudioController::Instance()->AudioDictionary.contains(Texts::SoundPathBtnNormal);
  };
  AudioController::Instance()->AudioDictionary.clear();
  // The hub takes a way back only from a battle, so the flags stay for the test to read.
  Menu()->state = GameState::Ready;
  const std::string pairs = fmt::format(" level={} map=10001", ProfilePort->BattleUserLevel());
  // An unknown type only taps; the two ends of a battle leave at once.
  const Case cases[] = {{5, "", false, false}, {1, "OnSucceed", true, true}, {2, "OnFailed", true, false}};
  for (const Case& c : cases) {
    // The log and both flags are reset for each case, so that nothing set by the case before can
    // pass for this one's result.
    analytics.clear();
    GameDataManager->IsFromBattleResult = false;
    UserData->AccumulativeBattleTimeOver = false;
    Display()->OnClickBackToMain(c.quitType);
    for (const char* end : {"OnSucceed", "OnFailed", "OnQuitBattle"}) {
      // All three names are counted in every case: type 1 must log OnSucceed once and the other
      // two not at all.
      EXPECT_EQ(logged(std::string(end) + pairs), std::string_view(end) == c.event ? 1 : 0)
          << c.quitType << end;
    }
    // Both ends of a battle mark the return as coming from a result, but only type 1 also sets the
    // time flag.
    EXPECT_EQ(GameDataManager->IsFromBattleResult, c.fromResult) << c.quitType;
    EXPECT_EQ(UserData->AccumulativeBattleTimeOver, c.timeOver) << c.quitType;
    EXPECT_FALSE(Display()->winPanel->Object().IsActiveSelf()) << c.quitType;
    EXPECT_TRUE(tapped()) << c.quitType;
  }
}

TEST_F(BattleHUDPanelTest, TurningTheCameraCullOffShowsTheCulledRenderersAgain) {
  const Ref<Renderer> culled = Hero()->Object().GetComponentInChildren<Renderer>();
  ASSERT_TRUE(culled);
  // The display brings back the renderers listed in the world, so this one has to be on the list.
  world->Renderers.push_back(culled);
  Display()->OnClickBtnCameraCull();
  EXPECT_TRUE(StaticDatas->IsCameraCull);
  // Stands for what culling does to a renderer out of view. The second press must enable it again,
  // or it would stay invisible with culling off.
  culled->SetEnabled(false);
  Display()->OnClickBtnCameraCull();
  EXPECT_FALSE(StaticDatas->IsCameraCull);
  EXPECT_TRUE(culled->IsEnabled());
}

}  // namespace
}  // namespace drevomil
