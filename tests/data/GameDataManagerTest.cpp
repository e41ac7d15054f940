/*
 * Runs the GameDataManager loaders and lookups on the shipped tables and on small tables written
 * for one test. A test that needs its own rows calls WriteContent first and the matching loader
 * second, then reads the lists, dictionaries and lookups that the loader filled. The player's
 * level, money and watched videos come from dataPort, which the tests set directly. The first test
 * goes through InitDatas, which also loads the profile; the others load tables without it.
 */
#include "data/GameDataManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/StaticDatas.h"
#include "engine/assets/ContentError.h"
#include "support/data/DataTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameDataManagerTest : public DataTest {};

TEST_F(GameDataManagerTest, ShippedTablesLoadCheckAndHandOverToTheProfile) {
  GameDataManager->InitDatas();
  // InitDatas loads the profile once, as part of the same call that reads the tables.
  EXPECT_EQ(dataPort.profileLoads, 1);

  // What the rest of the game takes for granted about the tables.
  ASSERT_NE(GameDataManager->GetTroopInfo(100), nullptr);
  const TroopInfo* hero = GameDataManager->GetTroopInfo(StaticDatas->DefaultTroopId);
  // An assertion and not an expectation, because the lines below dereference the pointer.
  ASSERT_NE(hero, nullptr);
  for (const float stat : {hero->Info.power, hero->Info.cooldown, hero->Info.area, hero->Info.speed,
                           hero->Info.duration, hero->Info.luck, hero->Info.growth, hero->Info.magnet}) {
    EXPECT_EQ(stat, 1);
  }
  EXPECT_EQ(hero->Info.level, 1);
  for (const int mapId : StaticDatas->DefaultMapIds) ASSERT_NE(GameDataManager->GetMapInfo(mapId), nullptr);
  EXPECT_EQ(GameDataManager->GetMapInfo(10001)->UnlockLevel, 0);
  for (const int weaponId : StaticDatas->DefaultWeaponIds) {
    // A default weapon is reached through a soul: at least one soul must name it in
    // addEvolvedWeapon.
    EXPECT_TRUE(
        std::ranges::any_of(*GameDataManager->SoulInfos,
                            [&](const WeaponInfo& soul) { return soul.addEvolvedWeapon == weaponId; }))
        << "no soul starts with " << weaponId;
  }
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) EXPECT_EQ(weapon.level, 1) << weapon.ID;
  for (const WeaponInfo& soul : *GameDataManager->SoulInfos) EXPECT_EQ(soul.level, 1) << soul.ID;
  // Talents start at level 0, unlike weapons and souls, which start at 1.
  for (const WeaponInfo& talent : *GameDataManager->TalentInfos) EXPECT_EQ(talent.level, 0) << talent.ID;
  EXPECT_FALSE(GameDataManager->WeaponEvoInfos.empty());

  // The battle hands out these pick-ups by id, and pools them by template name.
  for (const int id : {800, 801, 802, 808, 1000, 1001, 1002, 1010, 1011}) {
    EXPECT_NE(GameDataManager->GetPropInfo(id), nullptr) << id;
  }
  for (const int id : StaticDatas->EnemyDropPropIds)
    EXPECT_NE(GameDataManager->GetPropInfo(id), nullptr) << id;
  std::set<std::string> templates;
  for (const PropInfo& prop : *GameDataManager->PropInfos) {
    // insert reports false for a name already in the set, so two pick-ups that share a template
    // fail here.
    EXPECT_TRUE(templates.insert(prop.Prefab).second) << prop.Prefab;
  }

  // The guide needs every quest still open after the first battle, and a hard level comes after its map.
  std::set<int> openMaps(StaticDatas->DefaultMapIds.begin(), StaticDatas->DefaultMapIds.end());
  // Two passes are needed: the first gathers the default maps and every map that some quest gives,
  // the second checks the hard levels against that set. The order of the quests in the table
  // therefore does not matter.
  for (const QuestsStaticData& quest : *GameDataManager->QuestsStaticDatas) {
    EXPECT_FALSE(quest.Conditions.empty()) << quest.Id;
    for (const QuestRewardInfo& reward : quest.Rewards) {
      if (reward.Type == RewardType::Map) openMaps.insert(reward.Id);
    }
  }
  for (const QuestsStaticData& quest : *GameDataManager->QuestsStaticDatas) {
    for (const QuestRewardInfo& reward : quest.Rewards) {
      if (reward.Type == RewardType::Hard) {
        EXPECT_TRUE(openMaps.contains(reward.Id)) << quest.Id;
      }
    }
  }
}

TEST_F(GameDataManagerTest, ActorRowsKeepDefaultsIgnoreUnknownKeysAndFoldTheirFeatures) {
  // Features are folded into FeatureMask with a bitwise or. Row 5 gives 1 | 4 = 5. Row 6 starts
  // from a mask of 2 and adds "Through", which is 8, to reach 10. The unknown key "Mood" must not
  // stop the load.
  WriteContent("Datas/Actors.json", R"([
    {"Id": 5, "Features": [1, 4], "Info": {"power": 2, "maxHpPower": 3, "moveSpeedPower": 2}, "Mood": "grim"},
    {"Id": 6, "FeatureMask": 2, "Features": ["Through"], "SkinHolderId": 1, "NoShowInLib": true, "SlotLimit": 3}
  ])");
  GameDataManager->LoadTroopInfos();

  const TroopInfo& plain = *GameDataManager->GetTroopInfo(5);
  // Row 5 leaves these fields out, so the values are the defaults of the record.
  EXPECT_EQ(plain.AttackCD, 1);
  EXPECT_EQ(plain.AttackRadius, 0.3f);
  EXPECT_EQ(plain.BodyScale, 1);
  EXPECT_EQ(plain.HitActorLife, 2);
  EXPECT_TRUE(plain.UsePointAngle);
  EXPECT_EQ(plain.FeatureMask, 5);
  EXPECT_EQ(plain.Info.power, 2);
  // The row sets maxHpPower to 3 and moveSpeedPower to 2, yet both stay 0, because a table cannot
  // set these two.
  EXPECT_EQ(plain.Info.maxHpPower, 0);
  EXPECT_EQ(plain.Info.moveSpeedPower, 0);

  EXPECT_EQ(GameDataManager->GetTroopInfo(6)->FeatureMask, 10);
  EXPECT_THAT(GameDataManager->TroopIds, ElementsAre(5, 6));
  EXPECT_THAT(GameDataManager->TroopSkinIds, ElementsAre(6));
  // Row 6 has a SlotLimit of 3 but is not listed under that slot. The slot still has an entry,
  // since at() would throw without one.
  EXPECT_TRUE(GameDataManager->TroopDicBySlot.at(3).empty());
  EXPECT_EQ(GameDataManager->GetTroopInfo(7), nullptr);
}

TEST_F(GameDataManagerTest, WeaponLevelsDecideTheEvolutionAndEachEvolutionIsListedOnce) {
  // Weapon 1 says 3 in its row and 0, 5, nothing and 7 in its levels; the last level decides and
  // gives 7. The levels of weapon 2 name no evolution, so its row value of 4 stands.
  WriteContent("Datas/Weapons.json", R"([
    {"ID": 1, "addEvolvedWeapon": 3, "MergeEquipId": 2,
     "levels": [{"addEvolvedWeapon": 0}, {"addEvolvedWeapon": 5}, {}, {"addEvolvedWeapon": 7}]},
    {"ID": 2, "addEvolvedWeapon": 4, "MergeEquipId": 1, "levels": [{}, {}]},
    {"ID": 8, "addEvolvedWeapon": 9}
  ])");
  GameDataManager->LoadWeaponInfos();

  EXPECT_EQ(GameDataManager->WeaponInfoDict.at(1)->addEvolvedWeapon, 7);
  EXPECT_EQ(GameDataManager->WeaponInfoDict.at(2)->addEvolvedWeapon, 4);
  // Weapons 1 and 2 name each other in MergeEquipId, and the pair is listed once, under the row
  // that comes first. Weapon 8 has an evolution but no MergeEquipId, so it is not listed.
  ASSERT_EQ(GameDataManager->WeaponEvoInfos.size(), 1u);
  EXPECT_EQ(GameDataManager->WeaponEvoInfos[0]->ID, 1);
}

TEST_F(GameDataManagerTest, SoulsWithoutStartingWeaponsStartWithTheirDefault) {
  WriteContent("Datas/Souls.json", R"([{"ID": 1, "addEvolvedWeapon": 0}, {"ID": 2, "WeaponIds": [4, 5]}])");
  GameDataManager->LoadSoulInfos();
  // Without WeaponIds the list is filled with the soul's own addEvolvedWeapon, even when that is
  // 0. A list in the table is kept as it stands.
  EXPECT_THAT(*GameDataManager->SoulInfoDict.at(1)->WeaponIds, ElementsAre(0));
  EXPECT_THAT(*GameDataManager->SoulInfoDict.at(2)->WeaponIds, ElementsAre(4, 5));
}

TEST_F(GameDataManagerTest, TheLaterOfTwoRowsWithOneIdIsLookedUpWhileTheListKeepsBoth) {
  WriteContent("Datas/Props.json", R"([{"Id": 3, "Name": "早"}, {"Id": 3, "Name": "晚", "Action": "Coin"}])");
  GameDataManager->LoadPropInfos();
  // Code that walks PropInfos sees both rows, whereas a lookup by id sees the second one alone.
  EXPECT_EQ(GameDataManager->PropInfos->size(), 2u);
  EXPECT_EQ(GameDataManager->GetPropInfo(3)->Name, "晚");
  EXPECT_EQ(GameDataManager->GetPropInfo(3)->Action, PropAction::Coin);
}

TEST_F(GameDataManagerTest, OnlyMapsThatEndAreListedForTheRandomDraw) {
  WriteContent("Datas/BigMapData.json",
               R"([{"Id": 1, "Infinity": true}, {"Id": 2}, {"Id": 3, "Infinity": true}])");
  GameDataManager->LoadStaticDatas();
  // The list holds positions in the table and not ids: the 1 is the index of the map whose Id is
  // 2.
  EXPECT_THAT(GameDataManager->InfinityRandomBigMapIndexs, ElementsAre(1));
}

TEST_F(GameDataManagerTest, TheCurrentMapIsTheLastThatHasOpened) {
  WriteContent("Datas/BigMapData.json",
               R"([{"Id": 1, "UnlockLevel": 2}, {"Id": 2, "UnlockLevel": 5}, {"Id": 3, "UnlockLevel": 4}])");
  GameDataManager->LoadStaticDatas();
  // At level 0 no map has opened, and the first row is the fallback. At level 4 the maps that need
  // 2 and 4 are open and the later one is taken. At level 9 all three are open, and the last row
  // wins although map 2 needs a higher level.
  EXPECT_EQ(GameDataManager->GetCurrentMapInfo(0)->Id, 1);
  EXPECT_EQ(GameDataManager->GetCurrentMapInfo(4)->Id, 3);
  EXPECT_EQ(GameDataManager->GetCurrentMapInfo(9)->Id, 3);
}

TEST_F(GameDataManagerTest, WeaponLookupsHandOutRaisedCopiesThatShareTheLevelList) {
  GameDataManager->LoadStaticDatas();
  const WeaponInfo& row = *GameDataManager->WeaponInfoDict.at(100);

  std::optional<WeaponInfo> first = GameDataManager->GetWeaponInfo(100, 0);
  const std::optional<WeaponInfo> second = GameDataManager->GetWeaponInfo(100, 0);
  const std::optional<WeaponInfo> raised = GameDataManager->GetWeaponInfo(100, 3);
  ASSERT_TRUE(first && second && raised);
  // A change to one result shows neither in the other nor in the table row, so a caller may alter
  // what it was given.
  first->power = 99;
  EXPECT_EQ(second->power, row.power);
  EXPECT_EQ(first->levels, row.levels);
  // The requested level is applied to the copy; the row in the table stays at level 1.
  EXPECT_EQ(raised->level, 3);
  EXPECT_EQ(row.level, 1);
  EXPECT_FALSE(GameDataManager->GetWeaponInfo(301, 1)) << "souls are not weapons";
}

TEST_F(GameDataManagerTest, TablesLoadOnceButTalentsCanBeReadAgain) {
  GameDataManager->LoadStaticDatas();
  // These changes to the loaded rows serve as markers: a second load that read the tables again
  // would wipe them out.
  GameDataManager->TalentInfoDict.at(401)->UpdateTalentLevel(3);
  GameDataManager->WeaponInfoDict.at(100)->level = 5;

  GameDataManager->LoadStaticDatas();
  EXPECT_EQ(GameDataManager->TalentInfoDict.at(401)->level, 3);
  EXPECT_EQ(GameDataManager->WeaponInfoDict.at(100)->level, 5);

  // Passing true forces a fresh read, which takes the talent from level 3 back to the 0 of its
  // row. The entry is looked up again afterwards and not kept across the reload.
  GameDataManager->LoadTalentInfos(true);
  EXPECT_EQ(GameDataManager->TalentInfoDict.at(401)->level, 0);
}

TEST_F(GameDataManagerTest, ActorsUnlockByTheirOwnRule) {
  WriteContent("Datas/Actors.json", R"([
    {"Id": 1, "UnlockType": "TotalADTimes", "UnlockADTimes": 3},
    {"Id": 2, "UnlockType": "LevelAndADTimes", "UnlockLevel": 4, "UnlockADTimes": 2},
    {"Id": 3, "UnlockType": "LevelAndMoney", "UnlockLevel": 4, "Coins": 100, "Diamond": 5},
    {"Id": 4, "UnlockType": "Quest"}
  ])");
  GameDataManager->LoadTroopInfos();
  dataPort.playerLevel = 4;
  dataPort.coins = 100;
  dataPort.diamonds = 4;
  dataPort.videos = 3;
  dataPort.troopVideos = {{2, 2}};
  // Actor 1 needs 3 videos in total and has exactly 3. Actor 2 needs level 4 and 2 videos counted
  // for that actor, and meets both exactly. Reaching a limit is enough.
  EXPECT_TRUE(GameDataManager->CheckTroopCanUnlock(1));
  EXPECT_TRUE(GameDataManager->CheckTroopCanUnlock(2));
  EXPECT_FALSE(GameDataManager->CheckTroopCanUnlock(3)) << "one diamond short";
  EXPECT_FALSE(GameDataManager->CheckTroopCanUnlock(4));
  dataPort.diamonds = 5;
  EXPECT_TRUE(GameDataManager->CheckTroopCanUnlock(3));
  // The videos for actor 2 still suffice, but both conditions must hold, and level 3 is below 4.
  dataPort.playerLevel = 3;
  EXPECT_FALSE(GameDataManager->CheckTroopCanUnlock(2));
  // SuperGame overrides the rules, even for the quest actor that was refused above.
  GameDataManager->SuperGame = true;
  EXPECT_TRUE(GameDataManager->CheckTroopCanUnlock(4));
}

TEST_F(GameDataManagerTest, StarsFollowTheThresholds) {
  // The pairs sit at the edges of the steps: level 4 gives one star and level 5 gives two, which
  // last through 14. Level 100 still gives five, as 99 does.
  for (const auto& [level, stars] : {std::pair{0, 1}, {4, 1}, {5, 2}, {14, 2}, {59, 4}, {99, 5}, {100, 5}}) {
    EXPECT_EQ(GameDataManager->CalculateStarByLevel(level), stars) << level;
  }
}

}  // namespace
}  // namespace drevomil
