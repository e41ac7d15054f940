// What level-ups offer and chests hold, and granting them.
#include <gtest/gtest.h>

#include <set>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "combat/BulletAgent.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "profile/UserData.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class RewardTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
    hero = world->CurrentPlayer;
  }

  // Equips until the level can rise no further; calls beyond the top level must do no harm. The
  // info is shared with the slot, so it shows the level reached. A failed ASSERT leaves only this
  // helper, not the test that called it.
  void MaxOut(int id) {
    std::shared_ptr<WeaponInfo> info = hero->GetSlotInfo(id);
    ASSERT_TRUE(info);
    for (int i = 0; i < 10; ++i) hero->EquipWeapon(id);
    ASSERT_FALSE(info->IsWeaponUpgradeable());
  }

  PropInfo Chest(int rewards) const {
    // A copy of the table's row, so that the number of rewards can be set without changing the
    // chest for others.
    PropInfo chest = *GameDataManager->GetPropInfo(1000);
    chest.Params = {rewards};
    return chest;
  }

  Ref<Agent> hero;
};

TEST_F(RewardTest, TheSoulsWeaponsAreMountedAndEquippingAgainRaisesThem) {
  ASSERT_EQ(hero->weapons.size(), 1u);
  const int id = hero->slotWeapons.front()->ID;
  // Equipping a weapon that is already mounted raises its level and takes no second slot.
  hero->EquipWeapon(id);
  EXPECT_EQ(hero->weapons.size(), 1u);
  EXPECT_EQ(hero->slotWeapons.front()->level, 2);
  // New equipment adds its stats once; wearing it again raises its level.
  const float power = hero->StatsInfo.power;
  hero->EquipWeapon(203);
  EXPECT_FLOAT_EQ(hero->StatsInfo.power - power, GameDataManager->WeaponInfoDict[203]->power);
  hero->EquipWeapon(203);
  EXPECT_EQ(hero->GetSlotInfo(203)->level, 2);
}

TEST_F(RewardTest, ALevelUpOffersDistinctWeaponsAndNoNewOnesWithTheSlotsFull) {
  // Filled in by the call with the number of weapons offered.
  int count = 0;
  std::vector<RewardInfo> offer = world->GetBattleRewards(count);
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(count, 3);
  std::set<int> ids;
  for (const RewardInfo& reward : offer) ids.insert(reward.Id);
  EXPECT_EQ(ids.size(), 3u);
  for (int id : {101, 102, 103, 104, 115}) hero->EquipWeapon(id);
  // The case rests on this: with a weapon slot still free, new weapons could rightly be offered.
  ASSERT_EQ(hero->WeaponSlotEmptyCount(), 0);
  // An offer can differ from call to call, so twenty of them are looked at.
  for (int round = 0; round < 20; ++round) {
    for (const RewardInfo& reward : world->GetBattleRewards(count)) {
      const WeaponInfo& info = *GameDataManager->WeaponInfoDict[reward.Id];
      // Equipment has slots of its own, so a new piece may still be offered here; any other reward
      // must be something the hero already holds.
      if (info.weaponType != WeaponType::Equip) {
        EXPECT_TRUE(hero->GetSlotInfo(reward.Id)) << reward.Id;
      }
      EXPECT_NE(info.weaponType, WeaponType::SuperWeapon);
    }
  }
}

TEST_F(RewardTest, WithNothingLeftToOfferTheLevelUpFallsBackToTwoPickUps) {
  // Each source of offers is closed in turn: nothing unlocked, the one weapon at its top level,
  // and no slots for another weapon or for equipment.
  UserData->UnlockedWeaponIds.clear();
  MaxOut(hero->slotWeapons.front()->ID);
  StaticDatas->MaxSlotWeaponCount = 1;
  StaticDatas->MaxSlotEquipCount = 0;
  // Starts at a value that cannot be right, so that the call is seen to write it. It ends at 0
  // although two rewards come back, because the pick-ups are not counted as weapons.
  int count = 7;
  const std::vector<RewardInfo> offer = world->GetBattleRewards(count);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(offer.size(), 2u);
  EXPECT_EQ(offer[0].Id, 1010);
  EXPECT_EQ(offer[1].Id, 808);
  EXPECT_EQ(offer[0].Type, RewardType::Prop);
}

TEST_F(RewardTest, AChestWithNothingToRaiseHoldsCoinsThatGreedMultiplies) {
  // The hero's only weapon is at its top level, so there is nothing for the chest to raise and
  // each of its three rewards turns into 50 coins.
  MaxOut(hero->slotWeapons.front()->ID);
  const std::vector<RewardInfo> contents = world->GetChestRewards(Chest(3));
  ASSERT_EQ(contents.size(), 3u);
  for (const RewardInfo& reward : contents) {
    EXPECT_EQ(reward.Type, RewardType::Coin);
    EXPECT_EQ(reward.Count, 50);
  }
  hero->StatsInfo.greed = 0.2f;
  // Greed is applied when the reward is granted, not when the chest is filled: 50 × 1.2 = 60.
  world->DoGameReward(contents.front());
  EXPECT_EQ(world->LevelRewardCoinCount, 60);
}

TEST_F(RewardTest, AnEvolutionConsumesTheWeaponAndLeavesTheEquipmentOn) {
  // Names 151 as what weapon 100 evolves into, before the hero takes that weapon.
  GameDataManager->WeaponInfoDict[100]->addEvolvedWeapon = 151;
  hero->UnequipWeapon(hero->slotWeapons.front()->ID);
  hero->EquipWeapon(100);
  hero->EquipWeapon(203);
  // By now the weapon is at its top level and the equipment is worn, and the chest puts the
  // evolution ahead of its other contents.
  MaxOut(100);
  const std::vector<RewardInfo> contents = world->GetChestRewards(Chest(1));
  ASSERT_EQ(contents.size(), 1u);
  ASSERT_EQ(contents[0].Type, RewardType::EvolveWeapon);
  // The reward names the weapon to be consumed, not the one that replaces it.
  EXPECT_EQ(contents[0].Id, 100);
  world->DoGameReward(contents);
  EXPECT_FALSE(hero->GetSlotInfo(100));
  EXPECT_TRUE(hero->GetSlotInfo(151));
  EXPECT_TRUE(hero->GetSlotInfo(203));
  EXPECT_EQ(hero->weapons.size(), 1u);
  EXPECT_EQ(hero->weapons.front()->Info->ID, 151);
  // The evolved weapon's presence stops a second evolution.
  EXPECT_NE(world->GetChestRewards(Chest(1)).front().Type, RewardType::EvolveWeapon);
}

TEST_F(RewardTest, ExperienceLevelsTheHeroOneChoiceAtATime) {
  int levelUps = 0;
  GameEventManager::AddEventListener(GameEvents::LevelUp, [&](Ref<Agent>) { ++levelUps; });
  hero->Exp = 0;
  hero->StatsInfo.level = 1;
  // One point short of the 250 that the first level costs.
  hero->CheckLevelUp(249);
  Step();
  EXPECT_EQ(levelUps, 0);
  hero->CheckLevelUp(1 + 750);  // Two levels' worth: 250, then 750.
  Step(5);
  // Five frames pass, yet there is one level-up: the first pauses the game, and the second waits
  // until GameResume.
  EXPECT_EQ(levelUps, 1);
  EXPECT_TRUE(battlePort.gamePaused);
  battlePort.GameResume();  // The panel's choice.
  StepUntil([&] { return levelUps == 2; }, 2);
  battlePort.GameResume();
  // The check stays open until its last level has been dealt with. 249 + 751 = 1000 pays for 250
  // and 750 exactly, which leaves no experience over.
  StepUntil([&] { return !hero->IsLevelUpChecking; }, 2);
  EXPECT_EQ(hero->StatsInfo.level, 3);
  EXPECT_EQ(hero->Exp, 0);
  EXPECT_FALSE(battlePort.gamePaused);
}

TEST_F(RewardTest, ExperienceUnderAnOpenPanelWaitsForTheNextCheck) {
  int levelUps = 0, infos = 0;
  GameEventManager::AddEventListener(GameEvents::LevelUp, [&](Ref<Agent>) { ++levelUps; });
  GameEventManager::AddEventListener(GameEvents::LevelUpInfo, [&](Ref<Agent>) { ++infos; });
  hero->StatsInfo.level = 1;
  hero->Exp = 0;
  world->IsSuspended = true;  // The chest panel is open.
  // 300 is enough for a level, but while the battle is suspended the check only announces the new
  // amount through LevelUpInfo.
  hero->CheckLevelUp(300);
  Step(3);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(infos, 1);
  world->IsSuspended = false;
  // Adds nothing; it merely runs the check again, which finds the 300 kept from before.
  hero->CheckLevelUp(0);
  Step();
  EXPECT_EQ(levelUps, 1);
  battlePort.GameResume();
}

}  // namespace
}  // namespace drevomil
