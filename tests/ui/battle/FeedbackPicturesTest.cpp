// Draws what a battle shows when something happens: hits that flash and print their numbers, foes that
// dissolve, freeze, the ring of a level gained and the light of a revival. With DREVOMIL_SHOTS naming a
// folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/batch/BatchPool.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"

namespace drevomil {
namespace {

using FeedbackPicturesTest = PicturesOf<MenuBattle<MenuTest>>;

TEST_P(FeedbackPicturesTest, DrawsHitsDeathsFreezingLevelsAndRevival) {
  StartBattle();
  for (const int id : {101, 102, 151}) Hero()->EquipWeapon(id);
  Advance(8);
  Shoot("feedback-fight", 1);
  Shoot("feedback-fight-later", 6);
  const auto flashing = [] {
    for (const Ref<Agent> actor : BatchPool<Agent>::All()) {
      if (actor->IsEnemy() && actor->IsAliving() && actor->DangerDuration > 0.15f) return true;
    }
    return false;
  };
  ASSERT_TRUE(AdvanceUntil(flashing, 5)) << "no foe flashes as it is hit";
  Shoot("feedback-flash", 1);

  for (const Ref<Agent> actor : BatchPool<Agent>::All()) {
    if (actor->IsEnemy() && actor->IsAliving()) actor->ToFreeze(5);
  }
  Shoot("feedback-freeze", 20);

  world->SpawnEffect(Hero()->LevelUpEffect, Hero()->FeetPosition(), Quaternion(1, 0, 0, 0), 3);
  Shoot("feedback-levelup", 12);

  Hero()->Relive(Hero()->MaxHealth());
  Shoot("feedback-relive", 12);
}

INSTANTIATE_TEST_SUITE_P(Orientations, FeedbackPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
