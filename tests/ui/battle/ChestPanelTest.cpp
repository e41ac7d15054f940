// The chest panel against a battle in progress: sizes, coins, the two presses, the evolution block and the
// close that lets the battle go on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GameHelperRewards.h"
#include "support/ui/MenuBattle.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/ChestPanel.h"
#include "ui/battle/RewardListItem.h"

namespace drevomil {
namespace {

// Opens chests over a running battle and checks what the panel shows, when it grants the rewards
// and when the battle goes on. Show starts a chest with a chosen number of slots; the first press
// opens the lid, the second grants the rewards, and the panel closes half a second later. Presses
// in between must do nothing, so tests call StepThroughOpening before the second one. What the
// hero holds must be arranged before Show, because it decides whether slots become an evolution,
// upgrades or coins.
class ChestPanelTest : public MenuBattle<MenuTest> {
 protected:
  void SetUp() override {
    MenuBattle::SetUp();
    StartBattle();
    // The display's own reference is not set yet, so the panel is found in the scene.
    panel = Scenes::FindComponent<ChestPanel>(Search::All);
    ASSERT_TRUE(panel);
  }

  /// Opens a chest of that many slots as the battle display does.
  void Show(int slots) {
    // A copy, so that changing the slot count leaves the shared prop data as it was.
    PropInfo chest = *GameDataManager->GetPropInfo(1000);
    chest.Params = {slots};
    Menu()->battleHUDPanel->Object().SetActive(true);
    panel->Object().SetActive(true);
    panel->Init(chest);
    Step();
  }

  /// The hero holds nothing that a chest could raise, so that it holds coins only.
  void MaxOutEverything() {
    for (const auto& info : std::vector(hero->slotWeapons)) MaxOut(info->ID);
  }
  // Equipping a held weapon raises its level. The assertion catches a weapon that twelve rounds do
  // not max out, but it ends only this helper and not the calling test.
  void MaxOut(int id) {
    for (int i = 0; i < 12; ++i) hero->EquipWeapon(id);
    ASSERT_FALSE(hero->GetSlotInfo(id)->IsWeaponUpgradeable());
  }

  /// A maxed flying sword beside its partner equipment, which the chest can still raise.
  void ReadyAnEvolution() {
    // Loops over a copy because unequipping changes the list being walked.
    for (const auto& info : std::vector(hero->slotWeapons)) hero->UnequipWeapon(info->ID);
    hero->EquipWeapon(100);
    hero->EquipWeapon(203);
    MaxOut(100);
  }

  // Opening and receiving share one button, so what a press does depends on the chest's state.
  void Press() { finger.Tap("ChestPanel/Body/Get"); }
  std::string State() const { return std::string(panel->animator->CurrentState()); }
  std::string Coins() const { return panel->textRewardCoinCount->GetText(); }
  std::string Button() const { return panel->textBtnState->GetText(); }
  // Unused cells are hidden and stay in the list, so its size would not tell how many are shown.
  int ShownCells() const {
    int shown = 0;
    for (const Ref<RewardListItem>& cell : panel->rewardListItems) shown += cell->Object().IsActiveSelf();
    return shown;
  }
  void StepThroughOpening() {
    // The limit keeps a chest that never finishes from hanging the test. The further step gives
    // the panel a frame to react to the lowered flag.
    ASSERT_TRUE(AdvanceUntil([] { return !ChestPanel::IsChestOpening(); }, 5));
    Step();
  }

  Ref<ChestPanel> panel;
};

TEST_F(ChestPanelTest, TheSlotCountPicksTheSizeItsStatesAndItsOpeningEffect) {
  struct Case {
    int slots;
    int size;
  };
  // Covers both ends of the small and middle sizes: 1 and 2 slots give size 1, 3 and 4 give size
  // 2, 5 and more give size 3. Seven slots also exceed the five cells, so only five are shown.
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{7, 3}}) {
    SCOPED_TRACE(c.slots);
    Show(c.slots);
    EXPECT_EQ(panel->chestNumber, c.size);
    EXPECT_EQ(State(), "ChestBorn_Lv" + std::to_string(c.size));
    ASSERT_TRUE(panel->openFX);
    EXPECT_EQ(panel->openFX->Name(), "OpenFX" + std::to_string(c.size));
    // The effect is made with the chest but stays hidden until the press that opens it.
    EXPECT_FALSE(panel->openFX->IsActiveSelf());
    EXPECT_EQ(panel->openFX->Parent(), panel->fxRoot);
    // Only the chest's own effect is left from all the chests shown.
    EXPECT_EQ(panel->fxRoot->ChildCount(), 1);
    EXPECT_EQ(Button(), "打开");
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(ShownCells(), std::min(c.slots, 5));
    // The world is held by its own flag while time runs on, unlike under the reward panel, which
    // stops the time scale.
    EXPECT_TRUE(world->IsSuspended);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(ChestPanelTest, TheCoinsShownCountOnceAndTheEvolutionAndUpgradeAreGranted) {
  ReadyAnEvolution();
  hero->StatsInfo.greed = 0.2f;
  const int before = world->LevelRewardCoinCount;
  Show(4);
  // The evolution comes first, the partner equipment takes one upgrade, and with nothing else to
  // raise the last two slots fall back to coins.
  ASSERT_EQ(panel->rewardInfos.size(), 4u);
  EXPECT_EQ(panel->rewardInfos[0].Type, RewardType::EvolveWeapon);
  EXPECT_EQ(panel->rewardInfos[1].Type, RewardType::Weapon);
  EXPECT_EQ(panel->rewardInfos[2].Type, RewardType::Coin);
  EXPECT_EQ(panel->rewardInfos[3].Type, RewardType::Coin);
  EXPECT_EQ(panel->rewardCoinCount, 360);  // floor(1.2 x (4 x 50 + 2 x 50))
  EXPECT_FALSE(panel->weaponEvoGroup->IsActiveSelf());

  Press();
  StepThroughOpening();
  EXPECT_EQ(Coins(), "360");
  ASSERT_TRUE(panel->weaponEvoGroup->IsActiveSelf());
  EXPECT_EQ(panel->weaponEvoName->GetText(), GameDataManager->WeaponInfoDict[151]->name);
  EXPECT_EQ(panel->weaponEvoDesc->GetText(), GameDataManager->WeaponInfoDict[151]->description);
  ASSERT_TRUE(panel->weaponEvoIcon->overrideSprite);
  // The total is on display but not yet paid; only the next press adds it.
  EXPECT_EQ(world->LevelRewardCoinCount, before);

  const int level203 = hero->GetSlotInfo(203)->level;
  Press();
  EXPECT_EQ(world->LevelRewardCoinCount, before + 360);
  EXPECT_TRUE(hero->GetSlotInfo(151));
  // The evolution replaces the old weapon and does not stand beside it.
  EXPECT_FALSE(hero->GetSlotInfo(100));
  EXPECT_EQ(hero->GetSlotInfo(203)->level, level203 + 1);
  EXPECT_EQ(State(), "ChestReceive_Lv2");

  // Presses before the close grant nothing more.
  Press();
  Press();
  EXPECT_EQ(world->LevelRewardCoinCount, before + 360);
  EXPECT_EQ(hero->GetSlotInfo(203)->level, level203 + 1);
}

TEST_F(ChestPanelTest, PressesWhileTheLidOpensAreIgnoredAndTheCoinsRunUpMeanwhile) {
  MaxOutEverything();
  const int before = world->LevelRewardCoinCount;
  Show(3);
  Press();
  EXPECT_EQ(State(), "ChestOpen_Lv2");
  EXPECT_TRUE(ChestPanel::IsChestOpening());
  EXPECT_EQ(Button(), "领取");
  ASSERT_TRUE(panel->openFX);
  EXPECT_TRUE(panel->openFX->IsActiveSelf());

  int last = 0;
  // Each round presses again during the opening. The shown amount may only grow and must stay
  // below the total, and the check after the loop makes sure that it moved at all.
  for (int i = 0; i < 20; ++i) {
    Press();
    ASSERT_TRUE(ChestPanel::IsChestOpening());
    const int shown = std::stoi(Coins());
    EXPECT_GE(shown, last);
    EXPECT_LT(shown, panel->rewardCoinCount);
    last = shown;
  }
  EXPECT_GT(last, 0);
  EXPECT_EQ(State(), "ChestOpen_Lv2");
  EXPECT_EQ(world->LevelRewardCoinCount, before);

  StepThroughOpening();
  EXPECT_EQ(Coins(), std::to_string(panel->rewardCoinCount));
  Press();
  EXPECT_EQ(world->LevelRewardCoinCount, before + panel->rewardCoinCount);
}

TEST_F(ChestPanelTest, TheCloseComesHalfASecondAfterTheGrantAndLetsTheBattleGoOn) {
  MaxOutEverything();
  Show(1);
  Press();
  StepThroughOpening();
  // Held on to so that the test can see the effect destroyed after the grant.
  const Ref<SceneObject> effect = panel->openFX;
  Press();
  Advance(0.3f);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(panel->Object().IsActiveSelf());
  EXPECT_TRUE(world->IsSuspended);
  // Together with the wait above this makes 0.6 seconds, just past the half second; at 0.3 the
  // panel was still open and the world still held.
  Advance(0.3f);
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_FALSE(world->IsSuspended);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ChestPanelTest, AChestWithoutAnEvolutionNeverShowsTheBlock) {
  MaxOutEverything();
  Show(2);
  Press();
  StepThroughOpening();
  Press();
  // Gives the panel some frames after the grant, in case the block would appear late.
  Step(10);
  EXPECT_FALSE(panel->weaponEvoGroup->IsActiveSelf());
}

TEST_F(ChestPanelTest, ASmallChestAfterALargeOneShowsOnlyItsOwnCells) {
  MaxOutEverything();
  Show(5);
  EXPECT_EQ(ShownCells(), 5);
  Press();
  StepThroughOpening();
  Press();
  // Waits out the closing delay, so that the small chest opens on a panel that has closed and
  // reuses its cells.
  Advance(0.6f);
  Show(1);
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_TRUE(panel->rewardListItems[0]->ImgIcon->overrideSprite);
  EXPECT_EQ(panel->rewardListItems[0]->TextName->GetText(),
            GameHelper::GetRewardName(RewardType::Coin, 0, ChestPanel::kCoinsPerSlot));
}

TEST_F(ChestPanelTest, ALevelUpThatCameDueDuringTheChestStartsAtTheClose) {
  MaxOutEverything();
  int levelUps = 0;
  GameEventManager::AddEventListener(GameEvents::LevelUp, [&](Ref<Agent>) { ++levelUps; });
  Show(1);
  // Enough experience for a level-up while the chest is open; it must wait, or its reward panel
  // would compete with the chest.
  hero->CheckLevelUp(5000);
  Step();
  EXPECT_EQ(levelUps, 0);
  Press();
  StepThroughOpening();
  Press();
  Advance(0.3f);
  // The grant alone does not release the level-up, since the panel is still open at this point.
  EXPECT_EQ(levelUps, 0);
  ASSERT_TRUE(AdvanceUntil([&] { return levelUps == 1; }, 1));
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_TRUE(hero->IsLevelUpChecking);
}

TEST_F(ChestPanelTest, LeavingTheOpeningEarlyDropsTheFlag) {
  MaxOutEverything();
  Show(3);
  Press();
  ASSERT_TRUE(ChestPanel::IsChestOpening());
  // Switches the panel off in the middle of the opening. The flag is read without a panel, so if
  // it stayed up it would outlast this chest.
  panel->Object().SetActive(false);
  EXPECT_FALSE(ChestPanel::IsChestOpening());
}

using ChestContentTest = MenuTest;

TEST_F(ChestContentTest, APanelWithoutAnEffectForEverySizeOrAStateItPlaysIsRefusedAtLoad) {
  // Two effects for three sizes; a chest of size 3 would have none to show.
  WriteContent("Test/FewEffects.json",
               R"({"template": "UI/Battle/ChestPanel",
                   "components": {"ChestPanel": {"openFXs": ["UI/Battle/Chest/OpenFX1", "UI/Battle/Chest/OpenFX2"]}}})");
  // Has the born and open states for each size but no receive state, so the first one missing is
  // named in the error.
  WriteContent("Test/NoReceive.json",
               R"({"template": "UI/Battle/ChestPanel", "overrides": {"Body": {"components": {
                   "Animator": {"states": [{"name": "ChestBorn_Lv1"}, {"name": "ChestBorn_Lv2"}, {"name": "ChestBorn_Lv3"},
                                           {"name": "ChestOpen_Lv1"}, {"name": "ChestOpen_Lv2"}, {"name": "ChestOpen_Lv3"}]}}}}})");
  const auto refusal = [](std::string_view path) {
    try {
      Prefab::Load(path);
    } catch (const ContentError& error) {
      return std::string(error.what());
    }
    // An empty text means the panel loaded without complaint, which fails the checks below.
    return std::string();
  };
  EXPECT_THAT(refusal("Test/FewEffects"), testing::HasSubstr("openFXs"));
  EXPECT_THAT(refusal("Test/NoReceive"), testing::HasSubstr("ChestReceive_Lv1"));
}

}  // namespace
}  // namespace drevomil
