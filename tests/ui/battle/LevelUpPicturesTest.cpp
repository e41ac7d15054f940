// Draws the level-up panel over a battle, with free, video, taken and unavailable cards, in portrait,
// tall portrait and landscape.
#include <gtest/gtest.h>

#include <vector>

#include "data/StaticDatas.h"
#include "engine/scene/Scenes.h"
#include "profile/components/GuidePanel.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"
#include "ui/battle/BattleRewardPanel.h"

namespace drevomil {
namespace {

// Only the type and the id are set; the other fields keep their defaults.
RewardInfo Offer(RewardType type, int id) {
  RewardInfo reward;
  reward.Type = type;
  reward.Id = id;
  return reward;
}

using LevelUpPicturesTest = MenuBattle<MenuPictures>;

TEST_P(LevelUpPicturesTest, DrawsTheCardsInEveryLook) {
  StartBattle();
  const Ref<BattleRewardPanel> panel = Scenes::FindComponent<BattleRewardPanel>(Search::All);
  panel->Object().Parent()->SetActive(true);
  panel->Object().SetActive(true);
  BattlePort->GamePause();
  // Needs a hero who already holds a weapon, since front() on an empty list is undefined.
  const WeaponInfo& held = *hero->slotWeapons.front();
  // The first card is what the held weapon merges into, the last is the held weapon itself, with a
  // prop between them.
  panel->Init({Offer(RewardType::Weapon, held.MergeEquipId), Offer(RewardType::Prop, 1010),
               Offer(RewardType::Weapon, held.ID)},
              false, nullptr);
  Shoot("levelup-free");

  // Leaves room for exactly one more weapon: a hero with one gets a limit of two. Once the first
  // card, 103, is taken below, 104 has no slot left, while the held weapon needs none.
  StaticDatas->MaxSlotWeaponCount = static_cast<int>(hero->slotWeapons.size()) + 1;
  panel->Init(
      {Offer(RewardType::Weapon, 103), Offer(RewardType::Weapon, 104), Offer(RewardType::Weapon, held.ID)},
      false, nullptr);
  panel->Items().front()->OnClickItem();
  Shoot("levelup-picked");
}

INSTANTIATE_TEST_SUITE_P(Orientations, LevelUpPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
