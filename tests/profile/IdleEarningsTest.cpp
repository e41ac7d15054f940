/*
 * Sets the start of the earning cycle or the stored total by hand, then checks what idle time pays
 * and how the total is collected. Calculating turns whole cycles into GrandTotalEarning and moves
 * LastEarningCycleTime forward; collecting moves that total into Coin. Both values live in
 * UserData.
 */
#include "profile/IdleEarnings.h"

#include <gmock/gmock.h>

#include "core/EventDispatcher.h"
#include "core/MathUtils.h"
#include "data/Texts.h"
#include "engine/storage/Preferences.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

class IdleEarningsTest : public ProfileTest {
 protected:
  /// The current cycle began that many seconds ago.
  static void CycleBegan(double secondsAgo) {
    UserData->LastEarningCycleTime = MathUtils::GetCurrentTimeSecond() - secondsAgo;
  }
  static double CycleAge() { return MathUtils::GetCurrentTimeSecond() - UserData->LastEarningCycleTime; }
};

TEST_F(IdleEarningsTest, WholeCyclesPayAndThePartOfOneCarriesOver) {
  // A cycle lasts 20 seconds and pays 5 coins here: 65 seconds hold three cycles, worth 15, and
  // the 5 seconds left over fill 5 / 20 = 0.25 of the next.
  CycleBegan(65);
  const IdleEarnings::EarningView view = IdleEarnings::CalculateEarning();
  EXPECT_EQ(UserData->GrandTotalEarning, 15);
  EXPECT_NEAR(CycleAge(), 5, 1e-3);
  EXPECT_NEAR(view.cycleFill, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(view.totalFill, 15.f / 5400);
  EXPECT_EQ(view.total, 15);
}

TEST_F(IdleEarningsTest, TheTotalStopsAtItsCap) {
  CycleBegan(10 * 24 * 3600.0);
  IdleEarnings::CalculateEarning();
  EXPECT_EQ(UserData->GrandTotalEarning, 5400);
  EXPECT_NEAR(CycleAge(), 0, 1e-3);

  UserData->GrandTotalEarning = 5395;
  // Three cycles would bring 5395 to 5410, so 10 coins are lost at the cap. Their time is spent
  // all the same, and the cycle starts anew.
  CycleBegan(60);
  IdleEarnings::CalculateEarning();
  EXPECT_EQ(UserData->GrandTotalEarning, 5400);
  EXPECT_NEAR(CycleAge(), 0, 1e-3);
}

TEST_F(IdleEarningsTest, AClockSetBackPaysNothingUntilItPassesTheCycleAgain) {
  // A negative age puts the start of the cycle 90 seconds ahead. That is -4.5 cycles, of which the
  // fill keeps the part after the point, -0.5.
  CycleBegan(-90);
  const double start = UserData->LastEarningCycleTime;
  const IdleEarnings::EarningView view = IdleEarnings::CalculateEarning();
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
  EXPECT_EQ(UserData->LastEarningCycleTime, start);
  EXPECT_NEAR(view.cycleFill, -0.5f, 1e-4f);
}

TEST_F(IdleEarningsTest, ASmallTotalIsCollectedAtOnceAndALargeOneOffersTheMultiplier) {
  int panels = 0;
  EventDispatcher::AddEventListener(Texts::EventShowCollectDailyEarnings, [&] { ++panels; });
  // 440 is the smallest total that opens the panel. The click itself pays nothing then, and the
  // total waits for the choice made there.
  UserData->GrandTotalEarning = 440;
  IdleEarnings::OnClickGetEarning(Vector3(0));
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(UserData->GrandTotalEarning, 440);
  EXPECT_EQ(UserData->Coin, 0);

  UserData->GrandTotalEarning = 439;
  IdleEarnings::OnClickGetEarning(Vector3(0));
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(UserData->Coin, 439);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
  EXPECT_THAT(
      profilePort.events,
      ElementsAre("qz_get_coins coin_type=金币 method=get coin_num=439 coin_left=439 source=自动收益"));
}

TEST_F(IdleEarningsTest, ACollectionIsSavedWholeOnce) {
  int saves = 0;
  Preferences->ObserveFlushes([&] { ++saves; });
  UserData->GrandTotalEarning = 300;
  IdleEarnings::CollectGrandTotal(3, Vector3(0));
  // One flush must hold both the credit of 300 * 3 and the emptied total. Were they saved apart, a
  // stop between the two could lose the coins or pay them twice.
  EXPECT_EQ(saves, 1);
  Relaunch();
  EXPECT_EQ(UserData->Coin, 900);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);

  UserData->GrandTotalEarning = 0;
  IdleEarnings::OnClickGetEarning(Vector3(0));
  EXPECT_EQ(UserData->Coin, 900);
}

}  // namespace
}  // namespace drevomil
