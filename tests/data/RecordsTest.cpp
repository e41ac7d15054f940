/*
 * Checks how table records are read, written, copied and queried. The shipped rows go through
 * WriteTableValue and ReadTableValue and back, while records that the game's loaders leave alone
 * are read from small tables through ReadDataServiceRequest. The remaining tests build a record in
 * memory and call its own methods, with no table involved.
 */
#include <gmock/gmock.h>

#include "data/GameDataManager.h"
#include "data/TableFields.h"
#include "data/TableReading.h"
#include "data/records/GuideStaticData.h"
#include "data/records/LeftoverRecords.h"
#include "support/data/DataTest.h"

namespace drevomil {
namespace {

class RecordsTest : public DataTest {};

/// Written out and read back, a record writes the same text again: the one field list serves both ways.
template <class R>
void ExpectRoundTrip(const R& record) {
  // The texts are compared, so the records need no equality operator. A field that is written but
  // not read back falls to its default in `read`, and the second text differs wherever the row
  // held another value.
  const TableJson written = WriteTableValue(record);
  R read;
  ReadTableValue(JsonNode::Parse(written.dump(), "written"), read);
  EXPECT_EQ(WriteTableValue(read).dump(), written.dump());
}

TEST_F(RecordsTest, EveryShippedRowReadsBackAsItWasWritten) {
  GameDataManager->LoadStaticDatas();
  for (const auto& row : *GameDataManager->WeaponInfos) ExpectRoundTrip(row);
  for (const auto& row : *GameDataManager->SoulInfos) ExpectRoundTrip(row);
  for (const auto& row : *GameDataManager->TroopInfos) ExpectRoundTrip(row);
  for (const auto& row : *GameDataManager->BigMapInfos) ExpectRoundTrip(row);
  for (const auto& row : *GameDataManager->PropInfos) ExpectRoundTrip(row);
  for (const auto& row : *GameDataManager->QuestsStaticDatas) ExpectRoundTrip(row);
}

TEST_F(RecordsTest, BonusFractionsOfAStatBlockAreNeitherReadNorWritten) {
  StatsInfo stats;
  stats.maxHpPower = 0.5f;
  stats.moveSpeedPower = 0.25f;
  const TableJson written = WriteTableValue(stats);
  EXPECT_FALSE(written.contains("maxHpPower"));
  EXPECT_FALSE(written.contains("moveSpeedPower"));
  // Clone has to carry over what the field list leaves out.
  EXPECT_EQ(stats.Clone().maxHpPower, 0.5f);
}

TEST_F(RecordsTest, RecordsThatNothingReadsStillParse) {
  WriteContent("Datas/Buffs.json", R"([{"Id": 1, "TriggerEvents": [2, "OnDead"], "AffectType": 88,
    "EffectPaths": ["Fx/A"], "SummonType": "Prop"}])");
  const auto buffs = GameHelper::ReadDataServiceRequest<std::vector<BuffData>>("Datas/Buffs");
  ASSERT_EQ(buffs.size(), 1u);
  // An enum may be given by number or by name: 2 reads as OnHit, next to "OnDead" by name.
  EXPECT_THAT(buffs[0].TriggerEvents,
              testing::ElementsAre(BuffTriggerEvent::OnHit, BuffTriggerEvent::OnDead));
  EXPECT_EQ(buffs[0].AffectType, BuffType::TempTroop);
  EXPECT_EQ(buffs[0].AffectPercent, 1);
  EXPECT_EQ(buffs[0].SummonForceFactor, 1);

  WriteContent("Datas/Spawns.json",
               R"([{"PresetEnemyProbDic": {"15": 0.5}, "AssignEnemyAnchors": [[{"ActorId": 3,
    "AIConfig": {"BTNames": ["Chase"]}}]], "IsBossWave": true}])");
  const auto spawns = GameHelper::ReadDataServiceRequest<std::vector<EnemySpawnInfo>>("Datas/Spawns");
  // JSON keys are strings, so "15" must be converted to the whole number 15 to serve as a key
  // here.
  EXPECT_EQ(spawns[0].PresetEnemyProbDic.at(15), 0.5f);
  EXPECT_EQ(spawns[0].AssignEnemyAnchors[0][0].AIConfig.BTNames[0], "Chase");

  WriteContent("Datas/Rescues.json", R"([{"Id": 2, "MaxLevelReward": {"Type": "Coin", "Count": 5}}])");
  const auto rescues = GameHelper::ReadDataServiceRequest<std::vector<RescueInfo>>("Datas/Rescues");
  ASSERT_TRUE(rescues[0].MaxLevelReward);
  EXPECT_EQ(rescues[0].MaxLevelReward->Type, RewardType::Coin);
  // An optional part that the row lacks stays empty and is not filled with a default object.
  EXPECT_FALSE(rescues[0].MaxLevelReward->GiftBagRewards);
  EXPECT_EQ(OverrideProbInfo().AssignFactor, -1);
  EXPECT_EQ(InterveneReward().EnemyMaxCount, -1);
}

TEST_F(RecordsTest, ExperienceFixedAtItsDropGrowsWithTheWaves) {
  PropInfo prop{.Action = PropAction::EXP, .Params = {10, 3}, .IsResultAtDrop = true};
  // The wave is raised by one before the division: wave 4 gives ceil(5 / 3) = 2 and so 20, wave 0
  // gives ceil(1 / 3) = 1 and so 10.
  EXPECT_EQ(prop.GetResult(4), 20) << "10 × ceil(5 / 3)";
  EXPECT_EQ(prop.GetResult(0), 10);
  prop.Params = {10};
  EXPECT_EQ(prop.GetResult(4), 10);
  // A third parameter of 1 brings the 20 for wave 4 down to 10.
  prop.Params = {10, 3, 1};
  EXPECT_EQ(prop.GetResult(4), 10);
  // An empty list gives 0 and must not be indexed.
  prop.Params = {};
  EXPECT_EQ(prop.GetResult(4), 0);
  prop.Params = {10, 3};
  // Both conditions are needed: a result comes from an EXP prop that is fixed at its drop, and
  // other props give 0.
  prop.IsResultAtDrop = false;
  EXPECT_EQ(prop.GetResult(4), 0);
  prop.IsResultAtDrop = true;
  prop.Action = PropAction::Coin;
  EXPECT_EQ(prop.GetResult(4), 0);

  PropInfo copy = prop.Clone();
  // The copy owns its parameter list, so changing it leaves the original at 10.
  copy.Params[0] = 1;
  EXPECT_EQ(prop.Params[0], 10);
}

TEST_F(RecordsTest, AMapNamesItselfInChineseAndCountsItsLevelsFromOne) {
  BigMapInfo map;
  map.ShowName = "Bamboo";
  map.Hypers.resize(3);
  map.Hypers[2].EnemyHealth = 4;
  EXPECT_EQ(map.Name(), "") << "the Chinese name, even when it is empty";
  map.CNShowName = "竹林";
  EXPECT_EQ(map.Name(), "竹林");
  // Level 3 is Hypers[2]. Levels 0 and 4 lie outside the list of three and give null instead of
  // reading past its ends.
  EXPECT_EQ(map.Hyper(3)->EnemyHealth, 4);
  EXPECT_EQ(map.Hyper(4), nullptr);
  EXPECT_EQ(map.Hyper(0), nullptr);
}

}  // namespace
}  // namespace drevomil
