/*
 * Checks how a reward's type, id and count turn into the name and the icon that a player sees. The
 * name and path lookups are compared with fixed texts from the game's tables, and the last test
 * pins the defaults of a newly made RewardInfo. Types without a name give an empty string, and
 * types without an icon give no path.
 */
#include "profile/GameHelperRewards.h"

#include <gmock/gmock.h>

#include "data/records/RewardInfo.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using GameHelperRewardsTest = ProfileTest;

TEST_F(GameHelperRewardsTest, RewardsAreNamedAfterTheirRecords) {
  struct Case {
    RewardType type;
    int id;
    int count;
    std::string name;
  };
  // Among these cases the count shows up in the coins' name alone: 250 gives 元宝250. An id that the
  // table lacks, such as weapon 999, gives an empty name and not an error.
  const Case cases[] = {
      {RewardType::Coin, 0, 250, "元宝250"},
      {RewardType::Weapon, 104, 1, "雷云"},
      {RewardType::Weapon, 999, 1, ""},
      {RewardType::DefaultWeapon, 103, 1, "初始武器 冰针"},
      {RewardType::EvolveWeapon, 100, 1, "超武 飞剑"},
      {RewardType::Map, 20001, 1, "火焰山"},
      {RewardType::Hard, 10001, 1, "地狱模式 竹林幽径"},
      {RewardType::GiftBag, 0, 1, ""},
      {RewardType::EXP, 0, 9, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameHelper::GetRewardName(c.type, c.id, c.count), c.name) << c.name;
  }
  // A quest reward falls back on its kind's name.
  EXPECT_EQ(
      GameHelper::GetRewardName(RewardType::Weapon, QuestRewardInfo{.Type = RewardType::Weapon, .Id = 999}),
      "法宝");
  // The same call with an id that the table has: the record's name wins over the kind's.
  EXPECT_EQ(
      GameHelper::GetRewardName(RewardType::Weapon, QuestRewardInfo{.Type = RewardType::Weapon, .Id = 104}),
      "雷云");
}

TEST_F(GameHelperRewardsTest, IconsComeFromTheRewardsFolders) {
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::Coin, 0), "UISprites/GameUI/YuanBao_01");
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::DefaultWeapon, 103), "UISprites/WeaponIcons/103");
  // The evolved weapon's icon, not the weapon's own.
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::EvolveWeapon, 100), "UISprites/WeaponIcons/151");
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::Prop, 800), "UISprites/PropIcons/800");
  // The hard mode of a map shows the map's own picture, and the lookup leaves a log line made of
  // the type and the id.
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::Hard, 20001), "Art/Maps/Volcano");
  EXPECT_TRUE(WasLogged("Hard20001"));
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::EXP, 1), std::nullopt);
  EXPECT_EQ(GameHelper::GetRewardIconPath(RewardType::Map, 5), std::nullopt);
  EXPECT_TRUE(GameHelper::GetRewardIcon(RewardType::Coin, 0));
  EXPECT_FALSE(GameHelper::GetRewardIcon(RewardType::GiftBag, 0));
}

TEST_F(GameHelperRewardsTest, ANewRewardIsOneOfNothing) {
  // Count starts at 1, so a reward whose count is never set still stands for one item.
  const RewardInfo reward;
  EXPECT_EQ(reward.Count, 1);
  EXPECT_EQ(reward.Id, 0);
  EXPECT_TRUE(reward.RewardDesc.empty());
  EXPECT_FALSE(reward.GiftBagRewards);
}

}  // namespace
}  // namespace drevomil
