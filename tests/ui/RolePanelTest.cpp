/*
 * Covers the soul panel: the order of its cards, the state shown for the chosen one, activation by
 * video and the way on to the maps. Tests prepare UserData or the soul table first and then open
 * the panel with OpenSouls. TapCard chooses by position in the panel's current order, and the
 * detail area under RolePanel shows an Activated, Unlocked or Locked group to match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/widgets/Text.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"
#include "ui/hub/MessageBoxModel.h"
#include "ui/meta/MapPanel.h"
#include "ui/meta/RolePanel.h"

namespace drevomil {
namespace {

class RolePanelTest : public MenuTest {
 protected:
  void OpenSouls() {
    OpenMenu();
    finger.Tap("MainScreen/Start");
  }
  // The index counts cards as listed, not soul ids, and at() throws if it is out of range. A card
  // may lie outside the visible part of the list, so it is scrolled into view before the tap.
  void TapCard(int index) {
    const Ref<SceneObject> card(&Menu()->rolePanel->Items().at(index)->Object());
    finger.ScrollTo(card);
    finger.Tap(card);
  }
  std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (const Ref<RoleItem>& item : Menu()->rolePanel->Items()) names.push_back(item->textName->GetText());
    return names;
  }
};

TEST_F(RolePanelTest, ListsActivatedThenUnlockedThenLockedSouls) {
  // Soul 308's weapon is activated without being unlocked, and 306 is kept out of the lists.
  UserData->ActivedDefaultWeaponIds.push_back(112);
  (*GameDataManager->SoulInfos)[5].NoShowInLib = true;
  // Both changes are in place before the panel opens, so that its list is built from them. 药仙 and
  // 剑仙 then lead as activated souls, 符师 follows as unlocked, and the hidden soul leaves seven
  // names.
  OpenSouls();
  EXPECT_EQ(CardNames(),
            (std::vector<std::string>{"药仙", "剑仙", "符师", "太极道长", "游侠", "冰仙子", "魔尊"}));
}

TEST_F(RolePanelTest, SelectingACardClearsItsNewMarkAndShowsItsState) {
  // 100 and 101 belong to the first two cards, so each mark can be followed as its card is chosen.
  UserData->NewUnlockRoleIds = {100, 101};
  OpenSouls();
  // The first card is chosen on opening, so its mark is gone at once; the second keeps its own.
  EXPECT_EQ(UserData->NewUnlockRoleIds, std::vector<int>{101});
  EXPECT_TRUE(FindWidget("RolePanel/Activated/Use"));
  EXPECT_EQ(TextOf("RolePanel/Activated/Name"), "剑仙");

  TapCard(1);
  EXPECT_TRUE(UserData->NewUnlockRoleIds.empty());
  EXPECT_FALSE(FindWidget("RolePanel/Activated/Use"));
  EXPECT_EQ(TextOf("RolePanel/Unlocked/Name"), "符师");

  // A locked soul offers a hint in place of the activation button.
  TapCard(4);
  EXPECT_TRUE(FindWidget("RolePanel/Locked/Hint"));
  EXPECT_FALSE(FindWidget("RolePanel/Unlocked/Activate"));
}

TEST_F(RolePanelTest, AVideoActivatesTheChosenSoulAndAFailedOneChangesNothing) {
  std::vector<std::string> boxes;
  OpenSouls();
  EventDispatcher::AddEventListener(
      Texts::EventShowMessageBox, Menu().Get(),
      [&boxes](bool, MessageBoxModel model) { boxes.push_back(model.Content); });
  TapCard(1);

  // The failed video must leave weapon 101 inactive. Its message lies over the panel and has to be
  // answered before the button can be tapped again.
  finger.Tap("RolePanel/Unlocked/Activate");
  videos.Fail();
  EXPECT_FALSE(UserData->IsDefaultWeaponActived(101));
  EXPECT_EQ(TextOf("MessageBox/Content"), "视频播放失败,奖励未发放");
  finger.Tap("MessageBox/Yes");

  finger.Tap("RolePanel/Unlocked/Activate");
  // Only a watched video grants the soul; after a frame the panel moves from the Unlocked group to
  // the Activated one.
  videos.Watch();
  Step();
  EXPECT_TRUE(UserData->IsDefaultWeaponActived(101));
  EXPECT_TRUE(FindWidget("RolePanel/Activated/Use"));
}

TEST_F(RolePanelTest, StartOpensTheMapChoiceOverThePanel) {
  OpenSouls();
  finger.Tap("RolePanel/Activated/Use");
  EXPECT_TRUE(Menu()->mapPanel->Object().IsActiveInHierarchy());
  finger.Tap("MapPanel/Close");
  // The panel stays open beneath the map choice.
  EXPECT_TRUE(FindWidget("RolePanel/Souls"));
  // Closing the maps uncovers the panel, so its own close button can be reached again.
  finger.Tap("RolePanel/Close");
  EXPECT_FALSE(FindWidget("RolePanel/Souls"));
}

TEST_F(RolePanelTest, AnEmptySoulTableShowsAnEmptyPanel) {
  // The loop takes each soul by reference; a copy would leave the table unchanged.
  for (WeaponInfo& soul : *GameDataManager->SoulInfos) soul.NoShowInLib = true;
  OpenSouls();
  // Opening normally chooses the first card. With no card to choose, the panel must still open,
  // offer nothing to use and close.
  EXPECT_TRUE(Menu()->rolePanel->Items().empty());
  EXPECT_FALSE(FindWidget("RolePanel/Activated/Use"));
  finger.Tap("RolePanel/Close");
}

}  // namespace
}  // namespace drevomil
