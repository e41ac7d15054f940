/*
 * Covers how the profile opens weapons, troops, maps and talents, and how it counts passes, battle
 * time and videos. The tests call UserData directly, then read its fields and the events that
 * profilePort recorded. Upgrading a talent also changes its record in GameDataManager, so that
 * test looks at both places. Changes to a data table need a relaunch before they count.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/EventDispatcher.h"
#include "core/GameHelper.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UnlocksTest = ProfileTest;

TEST_F(UnlocksTest, EachUnlockAddsOnceAndReportsToBothLoggers) {
  struct Case {
    std::function<bool(int)> unlock;
    int id;
    std::vector<std::string> events;
  };
  PlayerProfile& p = *UserData;
  const std::vector<Case> cases = {
      {[&](int id) { return p.UnlockWeapon(id, true); },
       104,
       {"UnlockWeapon WeaponId=104", "qz_unlock type=武器 name=妖狼 id=104"}},
      {[&](int id) { return p.UnlockDefaultWeapon(id); },
       103,
       {"UnlockWeapon WeaponId=103", "qz_unlock type=默认武器 name=蝙蝠精 id=103"}},
      {[&](int id) { return p.ActiveDefaultWeapon(id); },
       101,
       {"UnlockWeapon WeaponId=101", "qz_active type=默认武器 name=修士 id=101"}},
      {[&](int id) { return p.UnlockTroop(id, false); },
       150,
       {"UnlockTroop TroopId=150", "qz_unlock type=兵种 name=虎王 id=150"}},
      {[&](int id) { return p.UnlockedMap(id, 0); },
       20001,
       {"UnlockMap MapId=20001", "qz_unlock type=地图 name=20001 id=20001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.front());
    // Events of the launch or of the case before would otherwise spoil the exact comparison, which
    // also checks their order.
    profilePort.events.clear();
    EXPECT_TRUE(c.unlock(c.id));
    EXPECT_EQ(profilePort.events, c.events);
    profilePort.events.clear();
    // A second unlock changes and reports nothing; only the map answers that it is open.
    EXPECT_EQ(c.unlock(c.id), c.id == 20001);
    EXPECT_THAT(profilePort.events, IsEmpty());
  }
  // Of the five cases only the default weapon 103 is noted as a new role, and the map is noted
  // once although it was unlocked twice.
  EXPECT_THAT(p.NewUnlockRoleIds, ElementsAre(103));
  EXPECT_THAT(p.NewMapUnlockTips, ElementsAre(20001));
  EXPECT_TRUE(p.IsWeaponUnlocked(104) && p.IsDefaultWeaponUnlocked(103) && p.IsDefaultWeaponActived(101) &&
              p.IsTroopUnlocked(150) && p.IsMapUnlocked(20001));
}

// False does not mean that nothing happened: both ids are stored all the same. The map opens at
// level 0 although level 1 was asked for.
TEST_F(UnlocksTest, AnIdWithoutARecordIsAddedAndAnsweredFalse) {
  EXPECT_FALSE(UserData->UnlockWeapon(999, true));
  EXPECT_TRUE(UserData->IsWeaponUnlocked(999));
  EXPECT_FALSE(UserData->UnlockedMap(99999, 1));
  EXPECT_TRUE(UserData->IsMapUnlocked(99999));
  EXPECT_EQ(UserData->GetMapUnlockedLevel(99999), 0);
}

TEST_F(UnlocksTest, AMapKeepsItsHighestLevel) {
  // Map 10001 is open in a fresh profile, so this call already raises its level to 1, and the 0
  // after it does not lower it.
  UserData->UnlockedMap(10001, 1);
  UserData->UnlockedMap(10001, 0);
  EXPECT_EQ(UserData->GetMapUnlockedLevel(10001), 1);
  // The first unlock does not record the hard level.
  UserData->UnlockedMap(20001, 1);
  EXPECT_EQ(UserData->GetMapUnlockedLevel(20001), 0);
  UserData->UnlockedMap(20001, 1);
  EXPECT_EQ(UserData->GetMapUnlockedLevel(20001), 1);
}

TEST_F(UnlocksTest, PassesCountUpAndKeepTheLongestBattle) {
  const BigMapInfo* map = GameDataManager->GetMapInfo(10001);
  profilePort.levelPlaySeconds = 300;
  // The length of the battle comes from the port at the time of the call. Passes of 300 and 120
  // seconds leave a count of 2 and a time of 300; the null map adds nothing.
  UserData->PassBigMap(map);
  profilePort.levelPlaySeconds = 120;
  UserData->PassBigMap(map);
  UserData->PassBigMap(nullptr);
  EXPECT_EQ(UserData->LevelPassCountDic, (std::map<int, int>{{10001, 2}}));
  EXPECT_EQ(UserData->LevelPassTimeDic, (std::map<int, int>{{10001, 300}}));
}

TEST_F(UnlocksTest, TalentsBookTheirPricesAndAResetRefundsThemAll) {
  WeaponInfo& talent = *GameDataManager->GetTalentTrainingInfoById(401);
  // A copy, because the upgrades change the record that talent refers to, and the reset is checked
  // against these first values.
  const WeaponInfo base = talent;
  const int first = base.GetTalentUpgradeCost(0);
  const int second = base.GetTalentUpgradeCost(1);
  UserData->UpgradeTalent(401);
  EXPECT_EQ(UserData->TalentBuyCoins, first);
  UserData->UpgradeTalent(402);
  // This is the first level of 402, yet its price is asked with 1, as 401 was asked with 0: the
  // argument matches the number of purchases made before.
  EXPECT_EQ(UserData->TalentBuyCoins,
            first + GameDataManager->GetTalentTrainingInfoById(402)->GetTalentUpgradeCost(1));
  EXPECT_EQ(UserData->TalentBuyTimes, 2);
  EXPECT_EQ(UserData->TalentLevelDict.at(401), 1);
  EXPECT_NE(second, 0);
  EXPECT_THAT(profilePort.Events("qz_get_talents"),
              ElementsAre("qz_get_talents talent_id=401 unlock_status=unlock talent_level=1",
                          "qz_get_talents talent_id=402 unlock_status=unlock talent_level=1"));

  // More upgrades than the talent has levels: the level stops at EntryCount, and one more call
  // books no coins.
  for (int i = 0; i < 10; ++i) UserData->UpgradeTalent(401);
  EXPECT_EQ(GameDataManager->GetTalentTrainingInfoById(401)->level, base.EntryCount());
  const int booked = UserData->TalentBuyCoins;
  UserData->UpgradeTalent(401);
  EXPECT_EQ(UserData->TalentBuyCoins, booked);

  UserData->ResetTalents();
  EXPECT_EQ(UserData->TalentBuyCoins, 0);
  EXPECT_EQ(UserData->TalentBuyTimes, 0);
  // The reset leaves the dictionary empty, whereas a fresh profile holds a 0 for each talent.
  EXPECT_THAT(UserData->TalentLevelDict, IsEmpty());
  EXPECT_EQ(GameDataManager->GetTalentTrainingInfoById(401)->level, base.level);
  EXPECT_EQ(GameDataManager->GetTalentTrainingInfoById(401)->power, base.power);
}

TEST_F(UnlocksTest, BattleTimeSetsTheRatingFlagOnce) {
  // Steps of 60 reach 300 at the fifth, which sets the flag; the sixth adds nothing, so the total
  // stays at 300.
  for (int step = 1; step <= 6; ++step) {
    UserData->AddAccumulativeBattleTime(60);
    EXPECT_EQ(UserData->AccumulativeBattleTimeOver, step >= 5) << step;
  }
  EXPECT_EQ(UserData->AccumulativeBattleTime, 300);
}

TEST_F(UnlocksTest, VideosCountTowardActorsThatTheyUnlock) {
  std::string table = GameHelper::ReadDataFromDisk("Datas/Actors.json");
  const std::string row = R"("Id": 104,)";
  // The row must match the table to the letter: if find comes back empty-handed, replace throws
  // and the test fails here.
  table.replace(table.find(row), row.size(), R"("Id": 104, "UnlockType": 5, "UnlockADTimes": 3,)");
  WriteContent("Datas/Actors.json", table);
  Relaunch();
  std::vector<std::string> tips;
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage,
                                    [&](std::string tip) { tips.push_back(tip); });

  // The first two videos show 1/3 and 2/3. The third completes the count and shows no such tip.
  for (int i = 0; i < 3; ++i) UserData->OnVideoPlaySucceed();
  EXPECT_EQ(UserData->TotalADVideoCount, 3);
  EXPECT_THAT(tips, ElementsAre("累计观看<color=#FFFF00>1/3</color>个视频后解锁<color=#FFFF00>妖狼</color>",
                                "累计观看<color=#FFFF00>2/3</color>个视频后解锁<color=#FFFF00>妖狼</color>"));
  EXPECT_EQ(UserData->GetTroopUnlockADTimes(104), 0);
  // An unknown id answers 0 as well, so 0 alone does not tell that an actor was unlocked.
  EXPECT_EQ(UserData->GetTroopUnlockADTimes(9999), 0);
}

TEST_F(UnlocksTest, LevelExperienceGrowsByTheTuningValues) {
  // The need is not proportional to the argument: 3 asks for five times as much as 1, 1250 against
  // 250.
  EXPECT_EQ(UserData->GetPlayerUpdateExp(1), 250);
  EXPECT_EQ(UserData->GetPlayerUpdateExp(3), 1250);
  EXPECT_EQ(UserData->GetTroopLevel(101), 0);
}

}  // namespace
}  // namespace drevomil
