/*
 * Checks the three ways of collecting the automatic earnings: plain, multiplied by a watched
 * video, and plain again when the video fails. SetUp brings the total to its cap of 5400 and opens
 * the panel from the main screen, so a test starts with the choice in front of it. In all three,
 * the payment must clear GrandTotalEarning, or the same earnings could be collected again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/EventDispatcher.h"
#include "core/MathUtils.h"
#include "data/Texts.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/MultiplicityEarningPanel.h"
#include "ui/meta/RewardPanel.h"

namespace drevomil {
namespace {

class MultiplicityEarningPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
    // A day away fills the total to its cap.
    UserData->LastEarningCycleTime = MathUtils::GetCurrentTimeSecond() - 24 * 3600.0;
    // The step turns the elapsed day into a total, which must be there before Collect is tapped.
    Step();
    finger.Tap("MainScreen/Earnings/Collect");
  }
  // Matches a part of a line. The plain method's name is also the beginning of the video method's
  // name, so finding it does not tell the two apart; the absence of the longer name does.
  bool Reported(std::string_view method) {
    return std::ranges::any_of(
        analytics, [&](const std::string& line) { return line.find(method) != std::string::npos; });
  }
  bool PanelShown() { return FindWidget("EarningPanel") != nullptr; }
};

TEST_F(MultiplicityEarningPanelTest, APlainCollectionPaysTheTotalOnceAndARelaunchKeepsIt) {
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(TextOf("EarningPanel/Plain/Label"), "5400");
  // Three times the plain total: 5400 * 3 = 16200.
  EXPECT_EQ(TextOf("EarningPanel/Multiplied/Label"), "16200");

  finger.Tap("EarningPanel/NormalGet");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(TextOf("RewardPanel/RewardItem/Count"), "5400");
  EXPECT_EQ(Wallet->Coin(), 5400);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
  EXPECT_EQ(Preferences->GetInt(Texts::CoinCount), 5400);
  // The default of -1 tells a stored zero from a key that was never written.
  EXPECT_EQ(Preferences->GetInt(Texts::PPKey_GrandTotalEarning, -1), 0);
  EXPECT_TRUE(Reported("自动收益"));
  EXPECT_FALSE(Reported("自动收益激励视频多倍"));
  finger.Tap("RewardPanel/Take");

  Relaunch();
  EXPECT_EQ(Wallet->Coin(), 5400);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
}

TEST_F(MultiplicityEarningPanelTest, AWatchedVideoPaysTheMultipliedTotal) {
  finger.Tap("EarningPanel/VideoGet");
  // An assertion that ends the test, because front() on an empty list is undefined.
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests.front().tag, "VideoGetMultiplicityEarning");
  // Until the video ends, the panel waits with the total untouched.
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(UserData->GrandTotalEarning, 5400);

  videos.Watch();
  Step();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(TextOf("RewardPanel/RewardItem/Count"), "16200");
  EXPECT_EQ(Wallet->Coin(), 16200);
  EXPECT_TRUE(Reported("自动收益激励视频多倍"));

  Relaunch();
  EXPECT_EQ(Wallet->Coin(), 16200);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
}

TEST_F(MultiplicityEarningPanelTest, AFailedVideoPaysThePlainTotal) {
  finger.Tap("EarningPanel/VideoGet");
  // The player does not lose the earnings with the video: 5400 is paid instead of 16200, and the
  // total is cleared all the same.
  videos.Fail();
  Step();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Wallet->Coin(), 5400);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
}

}  // namespace
}  // namespace drevomil
