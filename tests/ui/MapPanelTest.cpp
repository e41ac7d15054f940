/*
 * Checks which map cards are open on each tab and what choosing one hands to the battle.
 * ChooseSoul leads from the main screen through the soul panel to the cards; Played then joins the
 * soul held by GameWorld with the map and level held by the hub. What is unlocked comes from
 * UserData, so a test changes that before it calls ChooseSoul.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/widgets/Image.h"
#include "profile/GuideManager.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/MapPanel.h"

namespace drevomil {
namespace {

class MapPanelTest : public MenuTest {
 protected:
  /// Through the soul panel, as a player goes.
  void ChooseSoul(std::string_view button) {
    // The main screen button decides which maps are offered: Start leads to the normal and hard
    // tabs, Challenge to the trial map.
    OpenMenu();
    finger.Tap(button);
    finger.Tap("RolePanel/Activated/Use");
  }
  // Tab 0 holds the normal cards and tab 1 the hard ones; at() throws on a tab that does not
  // exist.
  const std::vector<Ref<MapItem>>& Cards(int tab) { return Menu()->mapPanel->Items().at(tab); }
  /// "soul map level" of the battle on its way, empty before a choice.
  std::string Played() {
    const Ref<GameWorld> world = GameWorld::Instance();
    if (!Menu()->CurrentBigMapInfo || !world->CurrentSoulInfo) return "";
    return fmt::format("{} {} {}", world->CurrentSoulInfo->ID, Menu()->CurrentBigMapInfo->Id,
                       Menu()->CurrentMapLevel);
  }
};

TEST_F(MapPanelTest, OnlyAnOpenMapCanBeChosenAndItTakesTheSoulAlong) {
  ChooseSoul("MainScreen/Start");
  ASSERT_EQ(Cards(0).size(), 3u);
  EXPECT_TRUE(Cards(0)[0]->IsUnlocked());
  EXPECT_FALSE(Cards(0)[1]->IsUnlocked());
  // The tutorial finds its target in this table, so the entry must be the very object of the first
  // card.
  EXPECT_EQ(GuideManager->GuideObjectDic[GuideObject::MapPanelFirstBtn],
            Ref<SceneObject>(&Cards(0)[0]->Object()));
  EXPECT_EQ(TextOf("Normal/MapItem/Open/Name"), "竹林幽径");

  // The tap on the locked card must leave no choice at all. The open card then gives "301 10001
  // 0": soul 301, map 10001, level 0.
  finger.Tap(Ref<SceneObject>(&Cards(0)[1]->Object()));
  EXPECT_EQ(Played(), "");
  finger.Tap(Ref<SceneObject>(&Cards(0)[0]->Object()));
  EXPECT_EQ(Played(), "301 10001 0");
}

TEST_F(MapPanelTest, TheHardTabLocksAMapOpenOnlyAtTheNormalLevelButDoesNotGreyIt) {
  ChooseSoul("MainScreen/Start");
  finger.Tap("MapPanel/HardTab");
  const Ref<MapItem> card = Cards(1).at(0);
  EXPECT_FALSE(card->IsUnlocked());
  // Locked and greyed are separate here: card 0 shows its lock but keeps a plain white tint, while
  // card 1 is tinted as well.
  EXPECT_TRUE(card->GroupLocked->IsActiveInHierarchy());
  EXPECT_EQ(card->ImgMap->color, Color(1, 1, 1, 1));
  EXPECT_NE(Cards(1).at(1)->ImgMap->color, Color(1, 1, 1, 1));
  finger.Tap("MapPanel/Close");
  // The tab shown last is shown again.
  finger.Tap("RolePanel/Activated/Use");
  EXPECT_TRUE(FindWidget("MapPanel/Hard"));
  EXPECT_FALSE(FindWidget("MapPanel/Normal"));
}

TEST_F(MapPanelTest, TheOnlyOpenTrialMapIsChosenByItself) {
  UserData->UnlockedMapIds.push_back(20001);
  ChooseSoul("MainScreen/Challenge");
  // No card is tapped; two frames are enough for the panel to make the choice.
  Step(2);
  EXPECT_EQ(Played(), "301 20001 0");
}

}  // namespace
}  // namespace drevomil
