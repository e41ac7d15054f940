// Draws the chest panel over a battle: each size born, opening and opened, in both orientations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "support/ui/MenuBattle.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/ChestPanel.h"

namespace drevomil {
namespace {

// Each test runs once per window size: GetParam() is that size, and it sets both the screen and
// the size expected of every capture.
class ChestPicturesTest : public MenuBattle<MenuTest>, public testing::WithParamInterface<Vector2Int> {
 protected:
  void OnLaunch() override {
    // Offscreen drawing is set up before the base launch, and the screen size is applied once that
    // launch has returned.
    Graphics::StartOffscreen(DrawMode::OnRequest);
    MenuBattle::OnLaunch();
    engine->SetScreenSize(GetParam());
  }

  /// With DREVOMIL_SHOTS naming a folder, the picture is saved there to be looked at.
  void Shoot(const std::string& name) {
    const Picture picture = Graphics::Capture();
    EXPECT_EQ(picture.size, GetParam());
    if (const char* folder = std::getenv("DREVOMIL_SHOTS")) {
      picture.SavePng(std::string(folder) + "/chest-" + name + "-" + std::to_string(GetParam().x) + "x" +
                      std::to_string(GetParam().y) + ".png");
    }
  }

  void Show(int slots) {
    // Five slots or more take entry 1002, three or four take 1001 and fewer take 1000. The entry
    // is copied, so the slot count written into Params below leaves the shared table alone. The
    // pointer is not checked, so all three ids must exist.
    PropInfo chest = *GameDataManager->GetPropInfo(1000 + (slots >= 5 ? 2 : slots >= 3 ? 1 : 0));
    chest.Params = {slots};
    Menu()->battleHUDPanel->Object().SetActive(true);
    panel->Object().SetActive(true);
    panel->Init(chest);
  }

  // The same button serves both stages: the first press starts the opening, and a press on an
  // opened chest closes the panel.
  void Press() { finger.Tap("ChestPanel/Body/Get"); }

  Ref<ChestPanel> panel;
};

TEST_P(ChestPicturesTest, DrawsEverySizeBornOpeningAndOpened) {
  StartBattle();
  panel = Scenes::FindComponent<ChestPanel>(Search::All);
  // A ready evolution, so that the large chest shows its block.
  for (const auto& info : std::vector(hero->slotWeapons)) hero->UnequipWeapon(info->ID);
  hero->EquipWeapon(100);
  hero->EquipWeapon(203);
  hero->EquipWeapon(201);
  for (int i = 0; i < 12; ++i) hero->EquipWeapon(100);

  for (const int slots : {5, 3, 1}) {
    const std::string size = std::to_string(slots);
    Show(slots);
    Advance(1.2f);
    Shoot(size + "-born");
    Press();
    // Less than the whole opening, so the picture catches it halfway. The wait after it ends when
    // the opening does, or fails after 5.
    Advance(0.7f);
    Shoot(size + "-opening");
    ASSERT_TRUE(AdvanceUntil([] { return !ChestPanel::IsChestOpening(); }, 5));
    Advance(0.6f);
    Shoot(size + "-opened");
    Press();
    Advance(0.6f);
    // The panel has to be closed here, because the next size starts by switching it on again in
    // Show.
    EXPECT_FALSE(panel->Object().IsActiveSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ChestPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
