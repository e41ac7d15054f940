/*
 * Checks how wallet calls change the coin and energy balances in UserData and what else they
 * cause: event lines, preference flushes and red dot updates. Each test sets a starting balance,
 * calls the wallet, then reads the balance, the events kept by profilePort and the fixture's flush
 * count.
 */
#include "profile/Wallet.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "data/StaticDatas.h"
#include "engine/storage/Preferences.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WalletTest : public ProfileTest {
 protected:
  void OnLaunch() override {
    ProfileTest::OnLaunch();
    Preferences->ObserveFlushes([this] { ++saves; });
  }

  // Counts flushes since launch and is not reset between steps, so a repeated check for 1 means
  // that no later call flushed.
  int saves = 0;
};

TEST_F(WalletTest, PaymentsAndCreditsReportTheBalanceThatTheyLeave) {
  UserData->Coin = 500;
  Wallet->PayCoin(-120, "升级", "天赋", true, true);
  EXPECT_EQ(UserData->Coin, 380);
  EXPECT_THAT(profilePort.events,
              ElementsAre("qz_cost_coins coin_type=金币 method=升级 coin_num=120 coin_left=380 source=天赋"));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(profilePort.redDotUpdates, 1);

  profilePort.events.clear();
  // A change of zero leaves no event and no flush even with both flags on, while 50 with both
  // flags off still moves 380 to 430.
  Wallet->CollectCoin(0, "get", "x", true, true);
  Wallet->CollectCoin(50, "get", "x", false, false);
  EXPECT_EQ(UserData->Coin, 430);
  EXPECT_THAT(profilePort.events, IsEmpty());
  EXPECT_EQ(saves, 1);
}

TEST_F(WalletTest, EnergyStopsAtItsCapOnlyWhenAsked) {
  StaticDatas->MaxEnergyCount = 100;
  struct Case {
    int start;
    bool limit;
    int expected;
  };
  // With a cap of 100, adding 30 stops 90 at 100, but 120, already over the cap, is kept and not
  // cut back.
  for (const Case c :
       {Case{90, true, 100}, Case{100, true, 100}, Case{120, true, 120}, Case{90, false, 120}}) {
    UserData->Energy = c.start;
    Wallet->AddEnergy(30, c.limit);
    EXPECT_EQ(UserData->Energy, c.expected) << c.start << " " << c.limit;
  }
  // The last case left 120, so spending 20 reports 100 left.
  Wallet->CollectEnergy(-20, "超武", "战斗", false);
  EXPECT_THAT(profilePort.events,
              ElementsAre("qz_cost_coins coin_type=能量 method=超武 coin_num=20 coin_left=100 source=战斗"));
  EXPECT_EQ(saves, 1);
}

TEST_F(WalletTest, BalancesStopAtTheLimitsOfAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  UserData->Coin = kMax - 5;
  Wallet->CollectCoin(100, "get", "x", false, true);
  EXPECT_EQ(UserData->Coin, kMax);
  UserData->Coin = -10;
  // Adding kMin to -10 would overflow, so the balance stops at kMin. The amount is reported as
  // kMax, since the positive counterpart of kMin does not fit in an int.
  Wallet->PayCoin(kMin, "pay", "x", false, true);
  EXPECT_EQ(UserData->Coin, kMin);
  EXPECT_EQ(
      profilePort.events.back(),
      fmt::format("qz_cost_coins coin_type=金币 method=pay coin_num={} coin_left={} source=x", kMax, kMin));
  UserData->Energy = kMax;
  Wallet->AddDiamond(1);
  EXPECT_EQ(UserData->Energy, kMax);
}

TEST_F(WalletTest, BattleTalliesGrowWithTheBalance) {
  UserData->Coin = 10;
  Wallet->AddLevelCacheCoin(5, true, true);
  Wallet->AddLevelCacheCoin(3, false, false);
  Wallet->AddLevelCacheDiamond(2, true);
  EXPECT_EQ(Wallet->LevelCacheHeadKillCoin, 5);
  EXPECT_EQ(Wallet->LevelCacheNormalKillCoin, 3);
  EXPECT_EQ(Wallet->LevelCacheDiamond, 2);
  // 10 + 5 + 3: both coin drops reach the balance, but only the one with its flags on is reported.
  EXPECT_EQ(UserData->Coin, 18);
  EXPECT_EQ(UserData->TotalGetEnergyCount, 2);
  EXPECT_THAT(profilePort.events,
              ElementsAre("qz_get_coins coin_type=金币 method=关卡掉落 coin_num=5 coin_left=15",
                          "qz_get_coins coin_type=钻石 method=关卡掉落 coin_num=2 coin_left=0"));
}

TEST_F(WalletTest, ASwitchTurnedOffIsOnAgainAfterARestartWithoutASave) {
  UserData->EnableSound = false;
  Relaunch();
  EXPECT_TRUE(UserData->EnableSound);
}

}  // namespace
}  // namespace drevomil
