/*
 * Checks the weapon list: which cards appear locked, what the detail area says about the chosen
 * one, and when the marks on new weapons go away. Tests set the profile's gained and new weapon
 * ids first and then call Open, since the cards reflect the profile at that point. Taps then drive
 * the selection, and results are read from both the widgets and the profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/WeaponListPanel.h"

namespace drevomil {
namespace {

class WeaponListPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
  }
  Ref<WeaponListPanel> Open() {
    const Ref<WeaponListPanel> panel = Scenes::FindComponent<WeaponListPanel>(Search::All);
    panel->Object().SetActive(true);
    panel->Init();
    Step();
    return panel;
  }
  // Looks at the whole chain of parents, so a widget that is active itself but sits under a hidden
  // group counts as not shown.
  static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveInHierarchy(); }
};

TEST_F(WeaponListPanelTest, AWeaponNeverObtainedIsLockedOnItsCardYetDescribedWhenChosen) {
  // Only 100 is owned, so the second card, 101, is the locked one.
  UserData->GainedWeaponIds = {100};
  const Ref<WeaponListPanel> panel = Open();
  const Ref<WeaponListItem> gained = panel->Items()[0];
  const Ref<WeaponListItem> locked = panel->Items()[1];
  ASSERT_EQ(gained->Id(), 100);
  EXPECT_TRUE(Shown(&gained->ImgIcon->Object()));
  EXPECT_FALSE(Shown(gained->GroupLocked));
  EXPECT_FALSE(Shown(&locked->ImgIcon->Object()));
  EXPECT_TRUE(Shown(locked->GroupLocked));
  EXPECT_TRUE(FindWidget("WeaponListPanel/Status/Unlocked"));
  EXPECT_EQ(TextOf("WeaponListPanel/Unlocked/Name"), "飞剑");

  finger.Tap(&locked->Object());
  EXPECT_EQ(panel->SelectedTroopInfo()->ID, 101);
  // The detail area swaps its unlocked half for the locked one, which still gives the weapon's
  // name, description and icon.
  EXPECT_FALSE(FindWidget("WeaponListPanel/Status/Unlocked"));
  EXPECT_EQ(TextOf("WeaponListPanel/Locked/Name"), "火符");
  EXPECT_EQ(TextOf("WeaponListPanel/Locked/Desc"), GameDataManager->WeaponInfoDict.at(101)->description);
  EXPECT_EQ(panel->StatusLockedIcon->sprite->Path(), "UISprites/WeaponIcons/101");
  EXPECT_TRUE(Shown(locked->FgSelected));
  EXPECT_FALSE(Shown(gained->FgSelected));
}

TEST_F(WeaponListPanelTest, OpeningClearsTheFirstCardsNewMarkAndChoosingACardItsOwn) {
  UserData->GainedWeaponIds = {100, 101, 102};
  UserData->NewGainedWeaponIds = {100, 102};
  const Ref<WeaponListPanel> panel = Open();
  // Opening selects the first card, which counts as seeing it: 100 leaves the list and 102 stays
  // until its card is tapped.
  EXPECT_EQ(UserData->NewGainedWeaponIds, std::vector<int>{102});
  EXPECT_FALSE(Shown(panel->Items()[0]->newTip));
  EXPECT_TRUE(Shown(panel->Items()[2]->newTip));

  finger.Tap(&panel->Items()[2]->Object());
  EXPECT_TRUE(UserData->NewGainedWeaponIds.empty());
  EXPECT_FALSE(Shown(panel->Items()[2]->newTip));
  finger.Tap("WeaponListPanel/Close");
  EXPECT_FALSE(panel->Object().IsActiveSelf());

  // Starting again shows that the cleared marks were saved with the profile, not just dropped in
  // memory.
  Relaunch();
  EXPECT_TRUE(UserData->NewGainedWeaponIds.empty());
}

TEST_F(WeaponListPanelTest, AnEmptyTableShowsAnEmptyPanel) {
  // With no weapons there is no first card to select, so the selection stays null and neither
  // detail half is shown. Closing must still work.
  GameDataManager->WeaponInfos->clear();
  const Ref<WeaponListPanel> panel = Open();
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_EQ(panel->SelectedTroopInfo(), nullptr);
  EXPECT_FALSE(FindWidget("WeaponListPanel/Status/Unlocked"));
  EXPECT_FALSE(FindWidget("WeaponListPanel/Status/Locked"));
  finger.Tap("WeaponListPanel/Close");
}

}  // namespace
}  // namespace drevomil
