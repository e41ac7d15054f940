/*
 * Buys, resets and maxes out talents through the panel's buttons, and relaunches to see what was
 * saved. Prices, wallet, levels and the booked sum in UserData depend on each other, so the tests
 * check them together. Coins and levels are prepared before OpenTalents, and the video service is
 * answered by hand with Watch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/widgets/Button.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/TalentPanel.h"

namespace drevomil {
namespace {

class TalentPanelTest : public MenuTest {
 protected:
  void OpenTalents() {
    OpenMenu();
    finger.Tap("MainScreen/Talent");
  }
  // Reads the level from the game's talent table rather than from a label; an unknown id throws.
  int LevelOf(int id) { return GameDataManager->TalentInfoDict.at(id)->level; }
  // Hides the base's Relaunch, so the base has to be named in the call; without the name it would
  // call itself without end.
  void Relaunch() {
    MenuTest::Relaunch();
    OpenTalents();
  }
};

TEST_F(TalentPanelTest, ExactCoinsBuyALevelThatARelaunchKeeps) {
  // Exactly the first price, which tests the boundary: 100 coins must be enough for a cost of 100.
  Wallet->AddCoin(100);
  OpenTalents();
  EXPECT_EQ(TextOf("TalentPanel/Cost"), "元宝 100");
  EXPECT_FALSE(FindWidget("TalentPanel/UpgradeByVideo"));
  finger.Tap("TalentPanel/Upgrade");
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_EQ(LevelOf(401), 1);
  // Every talent's price follows the purchases of all of them.
  EXPECT_EQ(TextOf("TalentPanel/Cost"), "元宝 220");
  // The wallet is empty and the price is now 220, so the video takes the place of the coin button.
  EXPECT_TRUE(FindWidget("TalentPanel/UpgradeByVideo"));
  EXPECT_EQ(TextOf("MainScreen/Coins"), "0");

  Relaunch();
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_EQ(LevelOf(401), 1);
  EXPECT_EQ(UserData->TalentBuyTimes, 1);
}

TEST_F(TalentPanelTest, AResetRefundsWhatVideoUpgradesBookedAndIsSavedWhole) {
  std::vector<std::string> tips;
  OpenTalents();
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage, Menu().Get(),
                                    [&tips](std::string text) { tips.push_back(text); });
  // Nothing has been spent yet, so there is nothing to reset.
  EXPECT_FALSE(Menu()->talentPanel->RefreshBtn->interactable);

  finger.Tap("TalentPanel/UpgradeByVideo");
  videos.Watch();
  finger.Tap("TalentPanel/UpgradeByVideo");
  videos.Watch();
  EXPECT_EQ(LevelOf(401), 2);
  // Video upgrades take no coins but book the price they stood for: 100 for the first and 220 for
  // the second. This sum of 320 is what the reset pays out.
  EXPECT_EQ(UserData->TalentBuyCoins, 100 + 220);
  EXPECT_TRUE(Menu()->talentPanel->RefreshBtn->interactable);

  finger.Tap("TalentPanel/Reset");
  // The reset waits for a video too; the tag shows that the pending request is the reset's and not
  // another upgrade's.
  ASSERT_EQ(videos.requests.front().tag, "TalentResetVideo");
  videos.Watch();
  EXPECT_EQ(Wallet->Coin(), 320);
  EXPECT_EQ(LevelOf(401), 0);
  EXPECT_EQ(tips.back(), "炼器返回成功 <color=#6ae8cf>• 退回320元宝</color>");

  Relaunch();
  EXPECT_EQ(Wallet->Coin(), 320);
  EXPECT_EQ(LevelOf(401), 0);
  // The refund and the cleared booking must be saved together. With 320 still booked, the same
  // refund could be claimed again after a relaunch.
  EXPECT_EQ(UserData->TalentBuyCoins, 0);
}

TEST_F(TalentPanelTest, AFullTalentShowsItsMarkInPlaceOfStarsAndNoUpgrade) {
  WeaponInfo& talent = *GameDataManager->TalentInfoDict.at(401);
  // The level is raised on the record itself, not bought, which is why the cost below still reads
  // 100.
  talent.UpdateTalentLevel(talent.GetMaxLevel());
  OpenTalents();
  const Ref<TalentItem> card = Menu()->talentPanel->Items().front();
  EXPECT_TRUE(card->MaxLevelTip->IsActiveInHierarchy());
  EXPECT_FALSE(card->Stars->IsActiveSelf());
  EXPECT_FALSE(FindWidget("TalentPanel/Upgrade"));
  EXPECT_FALSE(FindWidget("TalentPanel/UpgradeByVideo"));
  EXPECT_EQ(TextOf("TalentPanel/Cost"), "元宝 100");
  // The next card shows a star for each level it can reach, none of them lit.
  const Ref<TalentItem> next = Menu()->talentPanel->Items()[1];
  EXPECT_EQ(next->Stars->ChildCount(), GameDataManager->TalentInfoDict.at(next->Id())->GetMaxLevel());
  // The outer child is the star's place, the inner one its lit picture.
  EXPECT_FALSE(next->Stars->Child(0)->Child(0)->IsActiveSelf());
}

}  // namespace
}  // namespace drevomil
