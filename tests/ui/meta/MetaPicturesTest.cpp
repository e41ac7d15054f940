// Draws the meta-game panels in both orientations.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/scene/Scenes.h"
#include "profile/UserData.h"
#include "support/ui/MenuPictures.h"
#include "ui/meta/LoginRewardPanel.h"
#include "ui/meta/MultiplicityEarningPanel.h"
#include "ui/meta/RewardPanel.h"
#include "ui/meta/SuperWeaponPanel.h"
#include "ui/meta/WeaponListPanel.h"

namespace drevomil {
namespace {

using MetaPicturesTest = MenuPictures;

// Goes through the panels one after another on a single profile. A panel is closed before the next
// one opens, so that it neither covers the next picture nor catches its taps; the profile fields
// are filled in just before the panel that shows them.
TEST_P(MetaPicturesTest, DrawsEveryPanel) {
  OpenMenu();
  Menu()->SettingPanel->SetActive(true);
  // Flips one switch, so that the picture also holds one that was touched.
  finger.Tap("SettingPanel/Shake/Switch");
  Shoot("settings");
  finger.Tap("SettingPanel/Close");

  RewardInfo bag;
  // One coin row and one weapon row, because a weapon shows no count and so looks different.
  bag.GiftBagRewards = std::vector<RewardInfo>(2);
  bag.GiftBagRewards->at(0).Type = RewardType::Coin;
  bag.GiftBagRewards->at(0).Count = 1000;
  bag.GiftBagRewards->at(1).Type = RewardType::Weapon;
  const Ref<RewardPanel> reward = Scenes::FindComponent<RewardPanel>(Search::All);
  reward->Object().SetActive(true);
  reward->Init(bag, true, nullptr);
  Shoot("reward");
  finger.Tap("RewardPanel/Take");

  // Set before the panel opens, so that its list has a finished, a claimed and two new quests to
  // draw; quest 1 is both finished and new.
  UserData->QuestsDynamicInfoDic.at(1).QuestsState = QuestsState::Finished;
  UserData->QuestsDynamicInfoDic.at(2).QuestsState = QuestsState::Rewarded;
  UserData->NewUnlockQuestIds = {1, 3};
  Menu()->QuestsPanel->SetActive(true);
  Shoot("quests");
  // The quest reward popup lies inside the quests panel, so it is opened by event while that panel
  // is up and closed before it.
  EventDispatcher::TriggerEvent(Texts::EventOpenQuestRewardPanel, 1);
  Shoot("questreward");
  finger.Tap("QuestReward/Normal");
  finger.Tap("QuestsPanel/Close");

  UserData->GrandTotalEarning = 5400;
  const Ref<MultiplicityEarningPanel> earnings = Scenes::FindComponent<MultiplicityEarningPanel>(Search::All);
  earnings->Object().SetActive(true);
  earnings->Init();
  Shoot("earnings");
  finger.Tap("EarningPanel/NormalGet");
  // Collecting brings up the reward popup, which has to be dismissed before the next panel is
  // drawn.
  finger.Tap("RewardPanel/Take");

  Scenes::FindComponent<LoginRewardPanel>(Search::All)->Object().SetActive(true);
  Shoot("signin");
  finger.Tap("LoginRewardPanel/Close");

  UserData->GainedWeaponIds = {100, 101, 102, 115};
  UserData->NewGainedWeaponIds = {102};
  const Ref<WeaponListPanel> catalogue = Scenes::FindComponent<WeaponListPanel>(Search::All);
  catalogue->Object().SetActive(true);
  catalogue->Init();
  Shoot("catalogue");
  finger.Tap("WeaponListPanel/Close");

  const Ref<SuperWeaponPanel> recipes = Scenes::FindComponent<SuperWeaponPanel>(Search::All);
  recipes->Object().SetActive(true);
  recipes->Init(nullptr);
  Shoot("recipes");
}

// The same two lengths swapped give portrait and landscape. GoogleTest runs the whole walk once
// for each size, with a new fixture object.
INSTANTIATE_TEST_SUITE_P(Orientations, MetaPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
