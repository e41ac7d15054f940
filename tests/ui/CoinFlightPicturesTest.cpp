// Draws a burst of coins on its way to the counter. With DREVOMIL_SHOTS naming a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/widgets/Widget.h"
#include "profile/EasyDiamondParameter.h"
#include "support/ui/MenuPictures.h"

namespace drevomil {
namespace {

using CoinFlightPicturesTest = MenuPictures;

TEST_P(CoinFlightPicturesTest, DrawsCoinsBurstingAndFlyingHome) {
  OpenMenu();
  Step(30);
  const Vector2 counter = Widget::Of(*FindWidget("MainScreen/Coins/Icon")).ScreenRect().Center();
  const Vector2 start = Vector2(GetParam()) * 0.5f;
  EventDispatcher::TriggerEvent(
      Texts::EventSpawnUICoins,
      EasyDiamondParameter(Vector3(start, 0), Vector3(counter, 0), CurrencyType::Coin, 12, false));
  Shoot("coins-burst", 15);
  Shoot("coins-flying", 50);
}

INSTANTIATE_TEST_SUITE_P(Orientations, CoinFlightPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
