/*
 * Checks the popup that lists a received reward: its rows, its sound and its closing callback.
 * Open activates the panel and then hands it the reward through Init, which builds the rows that
 * Counts reads back as text. A RewardInfo whose Type is left at its default is shown as a gift
 * bag, and the bag tests rely on this.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/AudioController.h"
#include "data/Texts.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/RewardPanel.h"

namespace drevomil {
namespace {

RewardInfo Coins(int count) {
  RewardInfo reward;
  reward.Type = RewardType::Coin;
  reward.Count = count;
  return reward;
}

class RewardPanelTest : public MenuTest {
 protected:
  Ref<RewardPanel> Open(RewardInfo reward, std::function<void()> callback = nullptr) {
    OpenMenu();
    const Ref<RewardPanel> panel = Scenes::FindComponent<RewardPanel>(Search::All);
    panel->Object().SetActive(true);
    panel->Init(std::move(reward), true, std::move(callback));
    Step();
    return panel;
  }
  // The rows share one path, so this returns a text for each row found; an empty result means that
  // there are no rows.
  std::vector<std::string> Counts() {
    std::vector<std::string> counts;
    for (const Ref<SceneObject>& row : FindWidgets("RewardPanel/Items/RewardItem/Count")) {
      counts.push_back(row->GetComponent<Text>()->GetText());
    }
    return counts;
  }
  // Goes by the sound's entry in the controller's dictionary, so it tells that the sound was used
  // but not how often.
  bool RewardSoundPlayed() {
    return AudioController::Instance()->AudioDictionary.contains(Texts::SoundPath_Reward);
  }
};

TEST_F(RewardPanelTest, ACoinRewardShowsOneRowWithTheCoinAndItsCount) {
  Open(Coins(1000));
  EXPECT_EQ(Counts(), std::vector<std::string>{"1000"});
  const Ref<Image> icon = FindWidget("RewardPanel/Items/RewardItem/Slot/Icon")->GetComponent<Image>();
  EXPECT_EQ(icon->ShownSprite()->Path(), Texts::CoinSpritePath);
}

TEST_F(RewardPanelTest, AWeaponRewardKeepsTheRowAsItsTemplateShowsIt) {
  RewardInfo weapon;
  weapon.Type = RewardType::Weapon;
  weapon.Id = 101;
  Open(weapon);
  // One row with an empty text: the weapon is listed, but no number is written.
  EXPECT_EQ(Counts(), std::vector<std::string>{""});
}

TEST_F(RewardPanelTest, AGiftBagShowsWhatItHoldsTimesItsCountAndTheNextInitReplacesTheRows) {
  RewardInfo bag;
  bag.Count = 2;
  bag.GiftBagRewards = std::vector<RewardInfo>{Coins(100), Coins(50)};
  const Ref<RewardPanel> panel = Open(bag);
  // The bag's count of 2 multiplies what it holds: 2 * 100 = 200 and 2 * 50 = 100.
  EXPECT_EQ(Counts(), (std::vector<std::string>{"200", "100"}));
  EXPECT_EQ(panel->Reward().GiftBagRewards->at(0).Count, 200);
  EXPECT_EQ(panel->Reward().GiftBagRewards->at(1).Count, 100);

  // The same bag shown again is not multiplied twice: the popup works on its own copy.
  panel->Init(bag, false, nullptr);
  Step();
  // Four texts would mean that the first rows were left in place, and 400 that the caller's bag
  // had been scaled.
  EXPECT_EQ(Counts(), (std::vector<std::string>{"200", "100"}));
}

TEST_F(RewardPanelTest, AnEmptyBagShowsNoRowAndTheSoundStillPlaysAfterHalfASecond) {
  RewardInfo bag;
  bag.Count = 3;
  Open(bag);
  EXPECT_TRUE(Counts().empty());
  EXPECT_FALSE(RewardSoundPlayed());
  // Closed before the delay is over, so the sound must not depend on the popup staying open.
  finger.Tap("RewardPanel/Take");
  Advance(RewardPanel::kSoundDelay);
  EXPECT_TRUE(RewardSoundPlayed());
}

TEST_F(RewardPanelTest, ClosingHidesThePopupAndCallsBackOnce) {
  int calls = 0;
  const Ref<RewardPanel> panel = Open(Coins(10), [&calls] { ++calls; });
  finger.Tap("RewardPanel/Take");
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  // Called directly, as the popup is hidden and can no longer be tapped. The count must stay at 1,
  // so the callback may not run on a second close.
  panel->OnClickClose();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace drevomil
