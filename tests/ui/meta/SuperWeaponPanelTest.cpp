/*
 * Checks the panel that lists weapon evolution recipes, one row per record in WeaponEvoInfos. Each
 * test opens the menu's own panel through the fixture, after any change to the tables, and then
 * reads the rows' texts and visible slots. The last test follows the close callback through
 * reopening and repeated closing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Text.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/SuperWeaponPanel.h"

namespace drevomil {
namespace {

class SuperWeaponPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu();
    // The tests take the front recipe, which would be undefined on an empty table.
    ASSERT_FALSE(GameDataManager->WeaponEvoInfos.empty());
  }
  Ref<SuperWeaponPanel> Open(std::function<void()> callback = nullptr) {
    // The search covers inactive objects too, as the panel may still be hidden; it is activated
    // before Init.
    const Ref<SuperWeaponPanel> panel = Scenes::FindComponent<SuperWeaponPanel>(Search::All);
    panel->Object().SetActive(true);
    panel->Init(std::move(callback));
    Step();
    return panel;
  }
  static std::string FullLevel(int id) {
    return std::string(Texts::String_MaxLevel()) + "\n" + GameDataManager->GetWeaponInfo(id, 0)->name;
  }
};

TEST_F(SuperWeaponPanelTest, ARecipeWithoutExtraWeaponsShowsItsEquipmentAndWhatItBecomes) {
  const Ref<SuperWeaponPanel> panel = Open();
  ASSERT_EQ(panel->Items().size(), GameDataManager->WeaponEvoInfos.size());
  const WeaponInfo& recipe = *GameDataManager->WeaponEvoInfos.front();
  const Ref<SuperWeaponItem> row = panel->Items().front();
  EXPECT_EQ(row->TextWeaponName[0]->GetText(), FullLevel(recipe.ID));
  EXPECT_FALSE(row->MainWeapons[1]->IsActiveSelf());
  EXPECT_FALSE(row->MainWeapons[2]->IsActiveSelf());
  EXPECT_TRUE(row->MergeWeapons[0]->IsActiveSelf());
  EXPECT_FALSE(row->MergeWeapons[1]->IsActiveSelf());
  EXPECT_EQ(row->TextSuperName->GetText(),
            "超武\n" + GameDataManager->GetWeaponInfo(recipe.addEvolvedWeapon, 0)->name);
}

TEST_F(SuperWeaponPanelTest, ExtraWeaponsBeyondTheSlotsAreLeftOut) {
  // A reference, so the edit reaches the shared table, and it must come before Open for the rows
  // to show it.
  WeaponInfo& recipe = *GameDataManager->WeaponEvoInfos.front();
  // Slot 0 belongs to the recipe's own weapon, so 101 and 102 take slots 1 and 2 and 103 finds no
  // place.
  recipe.WeaponIds = std::vector<int>{101, 102, 103};
  const Ref<SuperWeaponItem> row = Open()->Items().front();
  EXPECT_EQ(row->TextWeaponName[1]->GetText(), FullLevel(101));
  EXPECT_EQ(row->TextWeaponName[2]->GetText(), FullLevel(102));
  EXPECT_FALSE(row->MergeWeapons[0]->IsActiveSelf());
}

TEST_F(SuperWeaponPanelTest, OnlyTheLatestCallbackRunsAndOnlyOnce) {
  int first = 0;
  int latest = 0;
  Open([&first] { ++first; });
  // Opened again without closing, so this callback replaces the first, which never runs.
  const Ref<SuperWeaponPanel> panel = Open([&latest] { ++latest; });
  finger.Tap("SuperWeaponPanel/Close");
  EXPECT_FALSE(panel->Object().IsActiveSelf());
  // A second close finds no callback left, so the count stays at 1.
  panel->OnClickClose();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(latest, 1);
}

}  // namespace
}  // namespace drevomil
