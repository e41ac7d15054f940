// Draws the battle display over a running battle, upright, tall and on its side. With DREVOMIL_SHOTS naming
// a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "data/GameDataManager.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"

namespace drevomil {
namespace {

/// Few frames, so that the damage numbers are still up.
constexpr int kFramesBeforeShot = 2;

using BattleHUDPicturesTest = PicturesOf<MenuBattle<MenuTest>>;

TEST_P(BattleHUDPicturesTest, DrawsTheDisplayOverABattle) {
  StartBattle();
  for (const int id : {101, 102, 151, 201, 203}) Hero()->EquipWeapon(id);
  Advance(6);
  const Vector3 hero = Hero()->FeetPosition();
  world->DoDropProp(hero + Vector3(30, 0, -4), *GameDataManager->GetPropInfo(1002), true, nullptr);
  world->DoDropProp(hero + Vector3(-2, 0, 2), *GameDataManager->GetPropInfo(1000), true, nullptr);
  Step(10);
  const int hits[] = {7, 45, 128, 3};
  for (int i = 0; i < 4; ++i)
    Display()->SpawnHitTip(hero + Vector3(-1.5f + i, 1.5f + 0.3f * i, 0.5f * i), hits[i]);
  Shoot("hud-battle", kFramesBeforeShot);
  Display()->OnClickPauseBattle();
  Shoot("hud-pause");
}

INSTANTIATE_TEST_SUITE_P(Orientations, BattleHUDPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
