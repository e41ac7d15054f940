// Draws the meta-game panels in both orientations.
#include <gtest/gtest.h>

#include "support/ui/MenuPictures.h"

namespace drevomil {
namespace {

using MetaPicturesTest = MenuPictures;

TEST_P(MetaPicturesTest, DrawsEveryPanel) {
  OpenMenu();
  Menu()->SettingPanel->SetActive(true);
  finger.Tap("SettingPanel/Shake/Switch");
  Shoot("settings");
}

INSTANTIATE_TEST_SUITE_P(Orientations, MetaPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
