#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  void OnLaunch() override {
    MenuTest::OnLaunch();
    played.clear();
  }
  /// Through the soul panel, as a player goes.
  void ChooseSoul(std::string_view button) {
    OpenMenu();
    Menu()->PlayMap = [this](const WeaponInfo& soul, const BigMapInfo& map, int level) {
      played.push_back(std::to_string(soul.ID) + " " + std::to_string(map.Id) + " " + std::to_string(level));
    };
    finger.Tap(button);
    finger.Tap("RolePanel/Activated/Use");
  }
  const std::vector<Ref<MapItem>>& Cards(int tab) { return Menu()->mapPanel->Items().at(tab); }

  std::vector<std::string> played;
};

TEST_F(MapPanelTest, OnlyAnOpenMapCanBeChosenAndItTakesTheSoulAlong) {
  ChooseSoul("MainScreen/Start");
  ASSERT_EQ(Cards(0).size(), 3u);
  EXPECT_TRUE(Cards(0)[0]->IsUnlocked());
  EXPECT_FALSE(Cards(0)[1]->IsUnlocked());
  EXPECT_EQ(GuideManager->GuideObjectDic[GuideObject::MapPanelFirstBtn],
            Ref<SceneObject>(&Cards(0)[0]->Object()));
  EXPECT_EQ(TextOf("Normal/MapItem/Open/Name"), "竹林幽径");

  finger.Tap(Ref<SceneObject>(&Cards(0)[1]->Object()));
  EXPECT_TRUE(played.empty());
  finger.Tap(Ref<SceneObject>(&Cards(0)[0]->Object()));
  EXPECT_EQ(played, std::vector<std::string>{"301 10001 0"});
}

TEST_F(MapPanelTest, TheHardTabLocksAMapOpenOnlyAtTheNormalLevelButDoesNotGreyIt) {
  ChooseSoul("MainScreen/Start");
  finger.Tap("MapPanel/HardTab");
  const Ref<MapItem> card = Cards(1).at(0);
  EXPECT_FALSE(card->IsUnlocked());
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
  Step(2);
  EXPECT_EQ(played, std::vector<std::string>{"301 20001 0"});
}

}  // namespace
}  // namespace drevomil
