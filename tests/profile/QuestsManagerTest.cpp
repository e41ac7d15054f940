/*
 * Feeds battle events to the quest manager and follows two small quests from Doing through
 * Finished to Rewarded. Events add to statistics, which are kept per battle or for the player's
 * lifetime, and the quests' conditions are judged against them. A claim then pays coins and souls,
 * at once through AutoRewards or after a flight of coins through Reward with a position. Several
 * tests relaunch to see that a save taken at any of these moments neither loses nor doubles a
 * reward.
 */
#include "profile/QuestsManager.h"

#include <gmock/gmock.h>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/storage/Preferences.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/GameHelperRewards.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two quests: 1 wants 100 kills over all battles and pays 500 coins; 6 wants the tiger king (150) killed
/// in one battle and pays the soul 104 and 1000 coins.
constexpr char kQuests[] = R"([
  {"Id": 1, "Desc": "累计击败100只妖怪", "Conditions": [{"Type": "TotalKill", "Count": 100}],
   "Rewards": [{"Type": "Coin", "Count": 500}]},
  {"Id": 6, "Desc": "击败虎王", "Conditions": [{"Type": "Kill", "Id": 150, "Count": 1}],
   "Rewards": [{"Type": "DefaultWeapon", "Id": 104}, {"Type": "Coin", "Count": 1000}]}
])";

// Replaces the game's quest table with kQuests, so ids and amounts in the tests refer to that text
// and not to the shipped quests.
class QuestsManagerTest : public ProfileTest {
 protected:
  // The table must be written before the game launches. The constructor is early enough, since the
  // OnLaunch below can run only once the object is built.
  QuestsManagerTest() { WriteContent("Datas/QuestsStaticData.json", kQuests); }

  void OnLaunch() override {
    ProfileTest::OnLaunch();
    // Set before Init, so flushes made while the quests load count as well. A test that wants the
    // saves of one action compares with the count just before it.
    Preferences->ObserveFlushes([this] { ++saves; });
    QuestsManager->Init();
  }

  static QuestsState StateOf(int questId) { return UserData->QuestsDynamicInfoDic.at(questId).QuestsState; }

  /// Kills enough for quests 1 and 6 in one battle, which then ends.
  static void WinBothQuests() {
    QuestsManager->OnEnterBattle();
    // Quest 1 names no id in its condition, so kills of any id count towards its 100. TotalKill
    // and Kill are separate kinds, so quest 6 needs the Kill event that follows.
    for (int i = 0; i < 100; ++i) QuestsManager->OnQuestEvent(CompleteType::TotalKill, 104, 1, true);
    QuestsManager->OnQuestEvent(CompleteType::Kill, 150, 1, true);
    QuestsManager->OnExitBattle();
  }

  int saves = 0;
};

TEST_F(QuestsManagerTest, StatisticsAddOrKeepTheirLargestValue) {
  QuestsManager->OnQuestEvent(CompleteType::Kill, 5, 1, true);
  QuestsManager->OnQuestEvent(CompleteType::Kill, 5, 1, true);
  QuestsManager->OnQuestEvent(CompleteType::Kill, 7, 1, true);
  // Reported under -1, the key that holds the sum over all ids, so the values add up there once:
  // 10 + 20 + 5 = 35.
  for (const int value : {10, 20, 5})
    QuestsManager->OnQuestEvent(CompleteType::HealthRecover, -1, value, true);
  // The last argument picks the rule: true adds the value, false keeps the largest, so a 2 after a
  // 3 changes nothing.
  QuestsManager->OnQuestEvent(CompleteType::Level, 100, 3, false);
  QuestsManager->OnQuestEvent(CompleteType::Level, 100, 2, false);
  // Fills the counter to the largest int, so the next pick would overflow if the sum did not stop
  // there.
  QuestsManager->OnQuestEvent(CompleteType::TotalPick, 800, std::numeric_limits<int>::max(), true);
  QuestsManager->OnQuestEvent(CompleteType::TotalPick, 800, 1, true);

  QuestStats& battle = QuestsManager->battleStats;
  // Each event counts twice, under its own id and under -1: two kills of 5 and one of 7 make 3 in
  // all.
  EXPECT_EQ(battle[CompleteType::Kill], (std::map<int, int>{{-1, 3}, {5, 2}, {7, 1}}));
  EXPECT_EQ(battle[CompleteType::HealthRecover], (std::map<int, int>{{-1, 35}}));
  EXPECT_EQ(battle[CompleteType::Level], (std::map<int, int>{{-1, 3}, {100, 3}}));
  // Lifetime kinds live apart, and stop at the limit of an int.
  EXPECT_FALSE(battle.contains(CompleteType::TotalPick));
  EXPECT_EQ(QuestsManager->GameStats[CompleteType::TotalPick][800], std::numeric_limits<int>::max());
}

TEST_F(QuestsManagerTest, LifetimeConditionsCountOverBattlesAndBattleOnesInOne) {
  // Neither battle reaches 100 alone; 50 + 50 does, because TotalKill is not reset between
  // battles.
  for (int battle = 0; battle < 2; ++battle) {
    QuestsManager->OnEnterBattle();
    for (int i = 0; i < 50; ++i) QuestsManager->OnQuestEvent(CompleteType::TotalKill, 104, 1, true);
    QuestsManager->OnExitBattle();
  }
  EXPECT_EQ(StateOf(1), QuestsState::Finished);
  EXPECT_EQ(StateOf(6), QuestsState::Doing);
  EXPECT_THAT(UserData->NewUnlockQuestIds, ElementsAre(1));
  // Finishing a quest is reported with status=0, before anything is paid; the claim reports it
  // again with status=1.
  EXPECT_THAT(
      profilePort.Events("qz_get_achieves"),
      ElementsAre("qz_get_achieves reward_type=元宝 reward_name=元宝 reward_num=500 achieve_id=1 status=0"));
  EXPECT_EQ(QuestsManager->GetFinishedOrRewardedCount(), 1);
}

TEST_F(QuestsManagerTest, AQuestWithoutConditionsFinishesAtOnce) {
  WriteContent("Datas/QuestsStaticData.json", R"([{"Id": 9, "Rewards": [{"Type": 1, "Count": 5}]}])");
  // The new table is read at launch, and the quest finishes there with no event or battle.
  Relaunch();
  EXPECT_EQ(StateOf(9), QuestsState::Finished);
}

TEST_F(QuestsManagerTest, ClaimingPaysEveryRewardOnceWithOneSave) {
  WinBothQuests();
  const int saved = saves;
  // Drops the status=0 reports of the two finished quests, so that only those of the claim are
  // compared below.
  profilePort.events.clear();
  const std::vector<QuestRewardInfo> rewards = QuestsManager->AutoRewards();
  // Quest 1 gives one reward and quest 6 two. The check must stop the test if it fails, as the
  // lines below index the list.
  ASSERT_EQ(rewards.size(), 3);
  EXPECT_EQ(rewards[0].Count, 500);
  EXPECT_EQ(rewards[1].Type, RewardType::DefaultWeapon);
  EXPECT_EQ(UserData->Coin, 1500);
  EXPECT_TRUE(UserData->IsDefaultWeaponUnlocked(104));
  EXPECT_EQ(saves, saved + 1);
  EXPECT_THAT(
      profilePort.Events("qz_get_achieves"),
      ElementsAre("qz_get_achieves reward_type=元宝 reward_name=元宝 reward_num=500 achieve_id=1 status=1",
                  "qz_get_achieves reward_type=雷云 reward_name=雷云 reward_num=1 reward1_type=元宝 "
                  "reward1_name=元宝 reward1_num=1000 achieve_id=6 status=1"));

  // The one save holds the whole exchange.
  Relaunch();
  EXPECT_EQ(UserData->Coin, 1500);
  EXPECT_TRUE(UserData->IsDefaultWeaponUnlocked(104));
  EXPECT_EQ(StateOf(1), QuestsState::Rewarded);
  EXPECT_EQ(StateOf(6), QuestsState::Rewarded);
  // The quests are Rewarded after the relaunch, so a second claim finds nothing to pay.
  EXPECT_THAT(QuestsManager->AutoRewards(), IsEmpty());
  EXPECT_EQ(UserData->Coin, 1500);
}

TEST_F(QuestsManagerTest, OnlyAFinishedQuestPays) {
  EXPECT_THAT(QuestsManager->Reward(1, Vector3(0)), IsEmpty());
  // An id that no quest has gives an empty list, just as an unfinished quest does.
  EXPECT_THAT(QuestsManager->Reward(404, Vector3(0)), IsEmpty());
  EXPECT_EQ(StateOf(1), QuestsState::Doing);
  EXPECT_EQ(UserData->Coin, 0);
  EXPECT_THAT(profilePort.events, IsEmpty());
}

TEST_F(QuestsManagerTest, CoinsOfAButtonClaimFlyFirstAndAreCreditedOnce) {
  WinBothQuests();
  std::vector<EasyDiamondParameter> flights;
  EventDispatcher::AddEventListener(Texts::EventSpawnUICoins,
                                    [&](EasyDiamondParameter flight) { flights.push_back(flight); });
  QuestsManager->Reward(1, Vector3(100, 200, 0));
  EXPECT_EQ(StateOf(1), QuestsState::Rewarded);
  // The quest is already Rewarded, but its coins are credited only when their flight is over.
  EXPECT_EQ(UserData->Coin, 0);
  ASSERT_EQ(flights.size(), 1);
  EXPECT_EQ(flights[0].SpawnPosition, Vector3(100, 200, 0));
  EXPECT_EQ(flights[0].TargetPosition, Vector3(0, 900, 0));
  EXPECT_EQ(flights[0].Type, CurrencyType::Coin);
  // The number of coins drawn in flight, from 8 to 11, has nothing to do with the 500 that are
  // paid.
  EXPECT_GE(flights[0].Count, 8);
  EXPECT_LE(flights[0].Count, 11);

  // The extra tenth of a second carries the clock safely past the delay. The longer wait after it
  // would show a second credit.
  Advance(kQuestCoinCreditDelay + 0.1f);
  EXPECT_EQ(UserData->Coin, 500);
  Advance(5);
  EXPECT_EQ(UserData->Coin, 500);
}

TEST_F(QuestsManagerTest, ASaveWhileCoinsFlyKeepsThemForTheNextLaunch) {
  WinBothQuests();
  QuestsManager->Reward(1, Vector3(100, 200, 0));
  // The quest is saved as Rewarded, so this save must also include the 500 coins still in flight;
  // otherwise a relaunch would lose them for good.
  UserData->SaveUserData();
  Relaunch();
  EXPECT_EQ(StateOf(1), QuestsState::Rewarded);
  EXPECT_EQ(UserData->Coin, 500);
  // The credit that was pending in the previous run must not come due in this one, or the coins
  // would reach 1000.
  Advance(kQuestCoinCreditDelay + 0.1f);
  EXPECT_EQ(UserData->Coin, 500);

  // In the same run the credit and the saves that follow it count the coins once.
  QuestsManager->Reward(6, Vector3(1, 1, 0));
  // This save already counts the 1000 in flight, for 1500 in all. Once they are credited they must
  // stop counting as pending, or a later save would hold 2500.
  UserData->SaveUserData();
  Advance(kQuestCoinCreditDelay + 0.1f);
  EXPECT_EQ(UserData->Coin, 1500);
  Relaunch();
  EXPECT_EQ(UserData->Coin, 1500);
}

TEST_F(QuestsManagerTest, AStoredCopyOfAQuestIsRefreshedFromTheTable) {
  // The profile stores a copy of the quest's table record next to its state. Loading must take the
  // text from the table, or changes to the table would never reach old saves.
  UserData->QuestsDynamicInfoDic.at(1).StaticData.Desc = "old";
  UserData->SaveUserData();
  Relaunch();
  EXPECT_EQ(UserData->QuestsDynamicInfoDic.at(1).StaticData.Desc, "累计击败100只妖怪");
}

TEST_F(QuestsManagerTest, ModulesAndComparisons) {
  EXPECT_TRUE(GameHelper::CheckModuleOpen(ModuleType::Talent));
  EXPECT_FALSE(GameHelper::CheckModuleOpen(ModuleType::BattleStronghold));
  // Level 5 is the last at which this module is open; the next check finds it closed at 6.
  profilePort.battleUserLevel = 5;
  EXPECT_TRUE(GameHelper::CheckModuleOpen(ModuleType::CommentGuide));
  profilePort.battleUserLevel = 6;
  EXPECT_FALSE(GameHelper::CheckModuleOpen(ModuleType::CommentGuide));

  EXPECT_TRUE(GameHelper::DoCompareByType(CompareType::Greater, 3, 2));
  EXPECT_FALSE(GameHelper::DoCompareByType(CompareType::Lesser, 3, 2));
  // The two sides differ by about 1e-7, so Equal on floats has no tolerance as wide as that.
  EXPECT_FALSE(GameHelper::DoCompareByType(CompareType::Equal, 0.1f + 0.2f, 0.3f + 1e-7f));
  EXPECT_TRUE(GameHelper::DoCompareByType(CompareType::Equal, std::string("a"), std::string("a")));
  EXPECT_FALSE(GameHelper::DoCompareByType(CompareType::NotEqual, std::string("a"), std::string("b")));
}

}  // namespace
}  // namespace drevomil
