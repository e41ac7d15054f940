// Draws the scene-change overlay, the battle behind the menu and its stick in both orientations. With
// DREVOMIL_SHOTS naming a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "support/ui/MenuPictures.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/meta/MapPanel.h"

namespace drevomil {
namespace {

using BattleRoadPicturesTest = MenuPictures;

TEST_P(BattleRoadPicturesTest, DrawsTheOverlayAndTheBattleBehindTheMenu) {
  OpenMenu();
  // The tutorial's first step would point through the overlay.
  const Ref<SceneObject> guide = Scenes::FindByName("GuideCanvas");
  guide->SetActive(false);
  Menu()->ShowChangeScenesLoading();
  Menu()->UpdateLoadingProgress(0.6f);
  Shoot("loading");
  Menu()->changeScenesLoading->Object().SetActive(false);
  guide->SetActive(true);

  finger.Tap("MainScreen/Start");
  finger.Tap("RolePanel/Activated/Use");
  finger.Tap(Ref<SceneObject>(&Menu()->mapPanel->Items().at(0).at(0)->Object()));
  ASSERT_TRUE(
      AdvanceUntil([this] { return Menu()->state == GameState::Playing && !Menu()->IsSceneLoading; }));
  Shoot("battle");
  // The stick where the finger landed, its knob pushed to the right.
  const Vector2 at(GetParam().x * 0.6f, GetParam().y * 0.3f);
  finger.Press(at);
  finger.MoveTo(at + Vector2(60, 10));
  Shoot("steering");
  finger.Release();
}

INSTANTIATE_TEST_SUITE_P(Orientations, BattleRoadPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
