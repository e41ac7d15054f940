/*
 * Checks the display texts looked up by advert placement and by reward kind, and which texts
 * change when the current language does.
 */
#include "data/Texts.h"

#include <gmock/gmock.h>

#include "data/GameDataManager.h"
#include "support/data/DataTest.h"

namespace drevomil {
namespace {

class TextsTest : public DataTest {};

TEST_F(TextsTest, PlacementsWithoutAnEntryFallBack) {
  EXPECT_EQ(Texts::VideoPositionScene(Texts::VideoBattleReward), "未知");
  EXPECT_EQ(Texts::VideoPositionType(Texts::VideoBattleReward), "三选一");
  EXPECT_EQ(Texts::VideoPositionScene(Texts::VideoWinDoubleReward), "6");
  // A placement that is not known comes back as its own name, so the result is not empty.
  EXPECT_EQ(Texts::VideoPositionType("VideoNowhere"), "VideoNowhere");
}

TEST_F(TextsTest, EveryRewardKindHasAName) {
  for (int type = 0; type <= 8; ++type) EXPECT_FALSE(Texts::RewardTypeName(RewardType(type)).empty()) << type;
}

TEST_F(TextsTest, OnlyTheTwoLanguageTextsFollowTheLanguage) {
  EXPECT_EQ(Texts::String_Days()[6], "第七天");
  GameDataManager->CurrentLanguage = Language::EN;
  // The list is asked for again after the switch; index 6 is the seventh day, counted from zero.
  EXPECT_EQ(Texts::String_Days()[6], "Day 7");
  EXPECT_EQ(Texts::String_Tips(), "Tips");
  // These two stay Chinese although the language is now English.
  EXPECT_EQ(Texts::String_LevelNumber(), "第 {0} 关");
  EXPECT_EQ(Texts::String_BattleTimeNumber(), "战斗时长 {0}");
}

}  // namespace
}  // namespace drevomil
