// The main screen's buttons and the menus' requests open the meta-game panels through the hub.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"

namespace drevomil {
namespace {

// Every test starts on the open main screen. Panels are judged by what a player would find: a
// widget at a path, or a button that a finger can still reach.
class HubPanelsTest : public MenuTest {
 protected:
  // The base has to set up the menu scene before OpenMenu can bring up the main screen.
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
  }
  static bool Shown(std::string_view path) { return FindWidget(path) != nullptr; }
  // Stricter than Shown: the start button may still exist under a panel, but it has no reachable
  // point while something covers it.
  static bool MainScreenReachable() { return ReachablePoint(FindWidget("MainScreen/Start")).has_value(); }
};

TEST_F(HubPanelsTest, EachButtonOfTheMainScreenOpensItsPanelWhichClosesBackToTheMainMenu) {
  struct Case {
    const char* button;
    const char* panel;
  };
  // One menu serves all four cases in turn, so a panel that failed to close would also block the
  // button of the next case.
  for (const Case& c :
       {Case{"MainScreen/Setting", "SettingPanel"}, Case{"MainScreen/Quests", "QuestsPanel"},
        Case{"MainScreen/Catalogue", "WeaponListPanel"}, Case{"MainScreen/SignIn", "LoginRewardPanel"}}) {
    // The expectations do not name the button themselves; the trace adds it to any failure.
    SCOPED_TRACE(c.button);
    EXPECT_FALSE(Shown(c.panel));
    finger.Tap(c.button);
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_FALSE(MainScreenReachable());
    finger.Tap(std::string(c.panel) + "/Close");
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_TRUE(MainScreenReachable());
  }
}

TEST_F(HubPanelsTest, MarksNewQuestsAndWeaponsOnTheirButtons) {
  EXPECT_FALSE(Shown("MainScreen/Quests/RedDot"));
  EXPECT_FALSE(Shown("MainScreen/Catalogue/RedDot"));
  // Writing the ids changes nothing on screen by itself; UpdateRedDot below turns them into marks.
  UserData->NewUnlockQuestIds = {1};
  UserData->NewGainedWeaponIds = {102};
  Menu()->UpdateRedDot();
  EXPECT_TRUE(Shown("MainScreen/Quests/RedDot"));
  EXPECT_TRUE(Shown("MainScreen/Catalogue/RedDot"));
}

TEST_F(HubPanelsTest, TheSignInPanelOpensOnlyFromItsButtonAndKeepsTheHubsTwoFlags) {
  // A day open to claim does not bring the panel up by itself.
  EXPECT_FALSE(Shown("LoginRewardPanel"));
  EXPECT_FALSE(Menu()->IsShownLoginRewardPanel);

  finger.Tap("MainScreen/SignIn");
  // IsShowing follows the panel and falls back to false when it closes. IsShown records that it
  // was opened and stays true after the claim.
  EXPECT_TRUE(Menu()->IsShowingLoginRewardPanel);
  EXPECT_TRUE(Menu()->IsShownLoginRewardPanel);
  EXPECT_TRUE(Shown("LoginRewardPanel/Get"));

  // Claiming closes it through the hub as well, and the reward popup follows.
  finger.Tap("LoginRewardPanel/Get");
  EXPECT_FALSE(Shown("LoginRewardPanel"));
  EXPECT_FALSE(Menu()->IsShowingLoginRewardPanel);
  EXPECT_TRUE(Menu()->IsShownLoginRewardPanel);
  EXPECT_TRUE(Shown("RewardPanel"));
  finger.Tap("RewardPanel/Take");
  EXPECT_TRUE(MainScreenReachable());
}

TEST_F(HubPanelsTest, TheRewardRequestShowsThePopupAndRunsItsCallbackOnClose) {
  RewardInfo coins;
  coins.Type = RewardType::Coin;
  coins.Count = 250;
  int closed = 0;
  // The event passes its arguments on by type, so the lambda is wrapped in std::function
  // explicitly rather than sent as a closure.
  EventDispatcher::TriggerEvent(Texts::EventShowRewardPanel, coins, false,
                                std::function<void()>([&] { ++closed; }));
  Step();
  ASSERT_TRUE(Shown("RewardPanel"));
  // Showing the popup must not run the callback yet; the count goes from 0 to 1 on closing.
  EXPECT_EQ(closed, 0);
  finger.Tap("RewardPanel/Take");
  EXPECT_FALSE(Shown("RewardPanel"));
  EXPECT_EQ(closed, 1);
}

TEST_F(HubPanelsTest, TheEarningsRequestOpensTheCollectPanel) {
  UserData->GrandTotalEarning = 5400;
  EventDispatcher::TriggerEvent(Texts::EventShowCollectDailyEarnings);
  Step();
  ASSERT_TRUE(Shown("EarningPanel"));
  // Collecting closes this panel and hands over to the reward popup, as a sign-in claim does.
  finger.Tap("EarningPanel/NormalGet");
  EXPECT_FALSE(Shown("EarningPanel"));
  EXPECT_TRUE(Shown("RewardPanel"));
}

TEST_F(HubPanelsTest, TheRecipesOpenWithACallbackThatRunsWhenTheyClose) {
  int closed = 0;
  // The callback belongs to this one opening; the next call below brings its own.
  Menu()->ShowSuperWeaponPanel([&] { ++closed; });
  Step();
  ASSERT_TRUE(Shown("SuperWeaponPanel"));
  finger.Tap("SuperWeaponPanel/Close");
  EXPECT_FALSE(Shown("SuperWeaponPanel"));
  EXPECT_EQ(closed, 1);
  // None is allowed as well.
  Menu()->ShowSuperWeaponPanel(nullptr);
  Step();
  // Closing has to cope with the missing callback, since calling an empty std::function throws.
  finger.Tap("SuperWeaponPanel/Close");
  EXPECT_FALSE(Shown("SuperWeaponPanel"));
}

}  // namespace
}  // namespace drevomil
