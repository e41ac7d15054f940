/*
 * Checks the quest list: the order of its rows, the detail of the selected row, claiming, and the
 * progress line. The rows come from QuestsDynamicInfoDic and NewUnlockQuestIds in UserData, so a
 * test arranges both before Open activates the panel. SetUp puts all quests into the Doing state,
 * which leaves a test to set just the few that matter to it. Rows are compared by quest id through
 * RowIds, as a claim reorders them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/QuestsPanel.h"

namespace drevomil {
namespace {

class QuestsPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
    for (auto& [id, quest] : UserData->QuestsDynamicInfoDic) quest.QuestsState = QuestsState::Doing;
  }
  // The id must exist, since at() throws for a missing key.
  void SetState(int id, QuestsState state) { UserData->QuestsDynamicInfoDic.at(id).QuestsState = state; }
  Ref<QuestsPanel> Open() {
    Menu()->QuestsPanel->SetActive(true);
    Step();
    return Menu()->QuestsPanel->GetComponent<QuestsPanel>();
  }
  static std::vector<int> RowIds(const Ref<QuestsPanel>& panel) {
    std::vector<int> ids;
    for (const Ref<QuestsItem>& item : panel->Items()) ids.push_back(item->Info().Id);
    return ids;
  }
  // Counts quests without a row too, as the total in the progress line does.
  int QuestCount() { return static_cast<int>(UserData->QuestsDynamicInfoDic.size()); }
};

TEST_F(QuestsPanelTest, NewQuestsComeFirstThenFinishedRunningAndClaimedAndUnacceptedOrDailyOnesHaveNoRow) {
  SetState(1, QuestsState::Finished);
  SetState(2, QuestsState::Finished);
  SetState(3, QuestsState::Rewarded);
  SetState(4, QuestsState::Rewarded);
  SetState(5, QuestsState::Unaccept);
  UserData->QuestsDynamicInfoDic.at(6).StaticData.AcceptType = AcceptType::Daily;
  UserData->NewUnlockQuestIds = {3, 2};

  const Ref<QuestsPanel> panel = Open();
  const std::vector<int> ids = RowIds(panel);
  // Quest 5 is not accepted and quest 6 is daily, which makes two quests without a row.
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(QuestCount() - 2));
  // The new quests 2 and 3 lead although 3 is already claimed, and they do not follow the order
  // {3, 2} in which they were listed. Quest 1, finished but not new, comes next, and the claimed
  // quest 4 goes to the end.
  EXPECT_EQ((std::vector<int>(ids.begin(), ids.begin() + 3)), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(ids.back(), 4);
  EXPECT_EQ(std::ranges::count(ids, 5) + std::ranges::count(ids, 6), 0);
  // A claimed quest that is still new does not count as claimed yet.
  EXPECT_EQ(TextOf("QuestsPanel/Progress"), fmt::format("已完成 1/{}", QuestCount()));

  // Opening clears the first row's new mark only, closing all of them.
  EXPECT_EQ(UserData->NewUnlockQuestIds, std::vector<int>{3});
  // Row 0 is quest 2, whose mark went with the opening; row 1 is quest 3, which keeps its mark
  // until the panel closes.
  EXPECT_FALSE(panel->Items()[0]->newTip->IsActiveSelf());
  EXPECT_TRUE(panel->Items()[1]->newTip->IsActiveSelf());
  finger.Tap("QuestsPanel/Close");
  EXPECT_TRUE(UserData->NewUnlockQuestIds.empty());
  EXPECT_FALSE(Menu()->QuestsPanel->IsActiveSelf());
}

TEST_F(QuestsPanelTest, SelectingARowShowsItsQuestAndRewardsInTheDetail) {
  // Being finished puts quest 1 in the first row, which is the one selected on opening.
  SetState(1, QuestsState::Finished);
  const Ref<QuestsPanel> panel = Open();
  EXPECT_TRUE(FindWidget("QuestsPanel/Status/Done"));
  EXPECT_FALSE(FindWidget("QuestsPanel/Status/Running"));
  EXPECT_EQ(TextOf("QuestsPanel/Done/Desc"), "在一场战斗中击败50只妖怪");
  EXPECT_EQ(TextOf("QuestsPanel/Done/Rewards"), "已解锁：元宝200");

  finger.Tap(&panel->Items()[1]->Object());
  EXPECT_EQ(panel->SelectedIndex(), 1);
  EXPECT_FALSE(panel->Items()[0]->FgSelected->IsActiveSelf());
  EXPECT_TRUE(panel->Items()[1]->FgSelected->IsActiveSelf());
  EXPECT_TRUE(FindWidget("QuestsPanel/Status/Running"));
  // Compared with the row's own data, so the test does not depend on which quest comes second.
  EXPECT_EQ(TextOf("QuestsPanel/Running/Desc"), panel->Items()[1]->Info().StaticData.Desc);
  // A finished quest's text begins with 已解锁 instead, so this prefix also proves that the running
  // wording is used.
  EXPECT_TRUE(TextOf("QuestsPanel/Running/Rewards").starts_with("解锁："));
}

TEST_F(QuestsPanelTest, ClaimingMovesTheQuestToTheClaimedOnesNamesItsRewardsAndSurvivesARelaunch) {
  std::vector<std::string> tips;
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage, Menu().Get(),
                                    [&tips](std::string text) { tips.push_back(text); });
  SetState(1, QuestsState::Finished);
  const Ref<QuestsPanel> panel = Open();
  ASSERT_EQ(panel->Items()[0]->Info().Id, 1);
  // A row that is not finished shows no claim button.
  EXPECT_FALSE(panel->Items()[1]->BtnGet->IsActiveSelf());

  finger.Tap(panel->Items()[0]->BtnGet);
  // The claim sorts the list again, so the quest is now looked for in the last row and no longer
  // at index 0.
  EXPECT_EQ(RowIds(panel).back(), 1);
  EXPECT_TRUE(panel->Items().back()->TipRewarded->IsActiveSelf());
  EXPECT_EQ(tips, std::vector<std::string>{"恭喜获得 <color=#6ae8cf>• 元宝</color>"});
  EXPECT_EQ(TextOf("QuestsPanel/Progress"), fmt::format("已完成 1/{}", QuestCount()));
  // The row, the tip and the progress are checked straight after the tap, the wallet after 1.6
  // seconds.
  Advance(1.6f);
  EXPECT_EQ(Wallet->Coin(), 200);

  // Both the coins and the claimed state must come back, or the quest could be claimed a second
  // time.
  Relaunch();
  EXPECT_EQ(Wallet->Coin(), 200);
  EXPECT_EQ(UserData->QuestsDynamicInfoDic.at(1).QuestsState, QuestsState::Rewarded);
}

TEST_F(QuestsPanelTest, WithoutQuestsThePanelIsEmpty) {
  // Emptied before opening, so that the panel has to cope without a first row to select.
  UserData->QuestsDynamicInfoDic.clear();
  const Ref<QuestsPanel> panel = Open();
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_EQ(TextOf("QuestsPanel/Progress"), "已完成 0/0");
}

}  // namespace
}  // namespace drevomil
