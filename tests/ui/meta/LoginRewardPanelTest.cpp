/*
 * Drives the daily login popup through the real menu and checks which cell is claimable, stamped
 * or marked as tomorrow's, and what a claim does to the wallet, the preferences and the analytics.
 * What the popup offers follows from two UserData fields, the number of claims made and the time
 * of the last one, so tests that need a later day set both before calling Open. Open also collects
 * the announced rewards in shownRewards, which tells a claim that pays from one that just moves
 * the count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Calendar.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/LoginRewardPanel.h"

namespace drevomil {
namespace {

class LoginRewardPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
  }
  Ref<LoginRewardPanel> Open() {
    // Registered before the panel is activated, so that no announcement is missed. Just the count
    // is kept, as that is what the tests compare.
    EventDispatcher::AddEventListener(
        Texts::EventShowRewardPanel, Menu().Get(),
        [this](RewardInfo reward, bool, std::function<void()>) { shownRewards.push_back(reward.Count); });
    const Ref<LoginRewardPanel> panel = Scenes::FindComponent<LoginRewardPanel>(Search::All);
    panel->Object().SetActive(true);
    Step();
    return panel;
  }
  // A hidden widget and one that does not exist both give false, so a path is best also checked
  // where it should be shown.
  bool Shown(std::string_view path) { return FindWidget(path) != nullptr; }
  std::vector<int> shownRewards;
};

TEST_F(LoginRewardPanelTest, TheFirstClaimPaysShowsTheRewardClosesAndCannotBeRepeatedAfterARelaunch) {
  Open();
  EXPECT_TRUE(Shown("LoginRewardPanel/Get"));
  EXPECT_TRUE(Shown("LoginRewardPanel/Day1/Claimable"));
  EXPECT_EQ(TextOf("LoginRewardPanel/Day1/Count"), "x1000");
  EXPECT_EQ(TextOf("LoginRewardPanel/Day1/Day"), "<color=#c8885c>第一天</color>");
  // Entry 1 is tomorrow's, in the last cell; the grid goes on with entry 2, which the list lacks.
  EXPECT_TRUE(Shown("LoginRewardPanel/Last/Tomorrow"));
  // Cells are numbered from 1 and entries from 0, so entry 2 in this cell is labelled as the third
  // day.
  EXPECT_EQ(TextOf("LoginRewardPanel/Day2/Day"), "<color=#dfbe8b>第三天</color>");
  EXPECT_EQ(TextOf("LoginRewardPanel/Day2/Count"), "");

  finger.Tap("LoginRewardPanel/Get");
  EXPECT_FALSE(Shown("LoginRewardPanel"));
  EXPECT_EQ(Wallet->Coin(), 1000);
  EXPECT_EQ(shownRewards, std::vector<int>{1000});
  EXPECT_EQ(analytics.back(), "qz_sign_in days=1 item_name=Coin item_num=1000");

  // The claim is stored whole at once, so that a kill now cannot leave the coins paid and the day open.
  EXPECT_EQ(Preferences->GetInt(Texts::CoinCount), 1000);
  EXPECT_EQ(Preferences->GetInt(Texts::PPKey_LoginRewardTimes), 1);
  // After this the claim count and the coins can come from storage alone.
  Relaunch();
  OpenMenu();
  EXPECT_EQ(Wallet->Coin(), 1000);
  EXPECT_EQ(UserData->LoginRewardTimes, 1);
  Open();
  EXPECT_FALSE(Shown("LoginRewardPanel/Get"));
  EXPECT_TRUE(Shown("LoginRewardPanel/Day1/Stamp"));
  finger.Tap("LoginRewardPanel/Close");
  EXPECT_EQ(Wallet->Coin(), 1000);
}

TEST_F(LoginRewardPanelTest, ADayLaterTheNextEntryIsClaimableUntilTheListEnds) {
  // The weapon becomes entry 1. With one claim made, the next claim takes index 1 and reports it
  // as days=2.
  StaticDatas->LoginRewards.push_back({.Type = RewardType::Weapon, .Id = 101});
  UserData->LoginRewardTimes = 1;
  UserData->LastLoginRewardData = Calendar::Now() - std::chrono::days(1);
  Open();
  EXPECT_TRUE(Shown("LoginRewardPanel/Day2/Claimable"));
  finger.Tap("LoginRewardPanel/Get");
  // Another kind of entry only moves the record on.
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_TRUE(shownRewards.empty());
  EXPECT_EQ(UserData->LoginRewardTimes, 2);
  EXPECT_EQ(analytics.back(), "qz_sign_in days=2 item_name=Weapon item_num=0");

  // Two claims use up entries 0 and 1, so another day's wait opens nothing.
  UserData->LastLoginRewardData = Calendar::Now() - std::chrono::days(1);
  Open();
  EXPECT_FALSE(Shown("LoginRewardPanel/Get"));
  EXPECT_FALSE(LoginRewardPanel::CanClaim());
}

TEST_F(LoginRewardPanelTest, ClaimedTodayTheLastCellShowsTomorrowsEntry) {
  UserData->LoginRewardTimes = 3;
  UserData->LastLoginRewardData = Calendar::Now();
  const Ref<LoginRewardPanel> panel = Open();
  // Three claims cover entries 0 to 2. Tomorrow's entry 3 is moved to the last cell, and the cell
  // at position 3 goes on with entry 4, so that entry 3 does not appear twice.
  EXPECT_EQ(panel->LoginRewardItems.back()->Index(), 3);
  EXPECT_TRUE(Shown("LoginRewardPanel/Last/Tomorrow"));
  EXPECT_FALSE(Shown("LoginRewardPanel/Last/Today"));
  EXPECT_EQ(panel->LoginRewardItems[3]->Index(), 4);
  EXPECT_TRUE(Shown("LoginRewardPanel/Day3/Stamp"));
  EXPECT_FALSE(Shown("LoginRewardPanel/Get"));
}

}  // namespace
}  // namespace drevomil
