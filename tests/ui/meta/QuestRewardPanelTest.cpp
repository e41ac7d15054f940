/*
 * Checks the popup that presents a quest's rewards, which is display alone: neither taking the
 * reward nor doubling it changes the wallet. OpenFor shows the popup through its event, and the
 * tests then read its slots, buttons and counting label directly.
 */
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/widgets/Text.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/QuestRewardPanel.h"

namespace drevomil {
namespace {

class QuestRewardPanelTest : public MenuTest {
 protected:
  // The quests panel has to be active first, since the popup is found beneath it. The widget is
  // dereferenced at once, so the popup must come up even for an unknown quest id.
  Ref<QuestRewardPanel> OpenFor(int questId) {
    OpenMenu();
    Menu()->QuestsPanel->SetActive(true);
    Step();
    EventDispatcher::TriggerEvent(Texts::EventOpenQuestRewardPanel, questId);
    Step();
    return FindWidget("QuestsPanel/QuestReward")->GetComponent<QuestRewardPanel>();
  }
};

TEST_F(QuestRewardPanelTest, ShowsASlotForEachRewardAndTakingItGrantsNothing) {
  const Ref<QuestRewardPanel> panel = OpenFor(1);
  // Quest 1 has a single reward, so the second slot stays hidden.
  EXPECT_TRUE(panel->QuestRewardItem[0]->IsActiveSelf());
  EXPECT_FALSE(panel->QuestRewardItem[1]->IsActiveSelf());
  EXPECT_TRUE(FindWidget("QuestReward/Normal"));
  EXPECT_FALSE(FindWidget("QuestReward/Double"));

  finger.Tap("QuestReward/Normal");
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  EXPECT_EQ(Wallet->Coin(), 0);
}

TEST_F(QuestRewardPanelTest, AWatchedVideoDoublesTheLookAndTheCountRisesToTwice) {
  const Ref<QuestRewardPanel> panel = OpenFor(1);
  // The double button is hidden by default, as the test above shows, and has to be switched on
  // here.
  panel->UpdateBtnShowState(true);
  // The video request takes its mapId from the current map, so this is set before the tap.
  Menu()->CurrentBigMapInfo = GameDataManager->GetMapInfo(10001);
  Step();
  finger.Tap("QuestReward/Double");
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests.front().tag, "VideoQuestDoubleReward");
  EXPECT_EQ(videos.requests.front().mapId, 10001);
  videos.Watch();
  EXPECT_TRUE(panel->IsDoubleReward());
  EXPECT_FALSE(FindWidget("QuestReward/Double"));
  EXPECT_TRUE(FindWidget("QuestReward/Normal"));

  QuestRewardInfo reward;
  reward.Count = 500;
  // The label climbs with time and moves on when this is called: 500 at first, then 500 * 2 = 1000
  // after a second.
  panel->UpdateDoubleState(0, reward);
  EXPECT_EQ(panel->TextRewardCount[0]->GetText(), "500");
  Advance(1);
  panel->UpdateDoubleState(0, reward);
  EXPECT_EQ(panel->TextRewardCount[0]->GetText(), "1000");
  EXPECT_EQ(Wallet->Coin(), 0);
}

TEST_F(QuestRewardPanelTest, AnUnknownQuestShowsNoSlot) {
  const Ref<QuestRewardPanel> panel = OpenFor(99999);
  for (const Ref<SceneObject>& slot : panel->QuestRewardItem) EXPECT_FALSE(slot->IsActiveSelf());
}

}  // namespace
}  // namespace drevomil
