// The dormant super-fire picker, opened on records that the test puts into the super-fire dictionary, and
// its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "data/Texts.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/UserData.h"
#include "profile/components/GuidePanel.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"
#include "support/ui/MenuTest.h"
#include "ui/hub/MessageBoxModel.h"
#include "ui/meta/SuperFirePanel.h"

namespace drevomil {
namespace {

// The icon number only completes the path, so 155 gives "UISprites/WeaponIcons/155", the string
// the listing test compares with the sprite's path.
SuperFireData Fire(int id, SuperFireType type, const std::string& name, int cost, int unlockLevel, int icon) {
  SuperFireData fire;
  fire.Id = id;
  fire.Type = type;
  fire.Name = name;
  fire.IconPath = "UISprites/WeaponIcons/" + std::to_string(icon);
  fire.CostType = CostType::Energy;
  fire.CostCount = cost;
  fire.UnlockLevel = unlockLevel;
  return fire;
}

/// Three super fires, stored out of kind order, and energy for the first but not the last.
void StockSuperFires() {
  // Ids are stored as 3, 1, 2, while the tests expect entries in the order 1, 2, 3. Entry(0) is
  // therefore 天雷, Entry(1) 冰暴 and Entry(2) 陨星, whatever the order here.
  GameDataManager->SuperFireDatas = std::vector{Fire(3, SuperFireType::Meteorite, "陨星", 50, 0, 152),
                                                Fire(1, SuperFireType::Thunderbolt, "天雷", 20, 0, 155),
                                                Fire(2, SuperFireType::IceStorm, "冰暴", 10, 5, 154)};
  // The dictionary holds pointers to the vector's own elements, so it is filled only once the
  // vector is complete, and the loop must bind by reference. Growing or replacing SuperFireDatas
  // afterwards would leave these pointers dangling.
  GameDataManager->SuperFireDataDic.emplace();
  for (SuperFireData& fire : *GameDataManager->SuperFireDatas) {
    (*GameDataManager->SuperFireDataDic)[fire.Type] = &fire;
  }
  // 30 covers the price of 20 but not that of 50. The one costing 10 is within reach too, so its
  // unlock level of 5 is what holds it back.
  UserData->Energy = 30;
}

Ref<SuperFirePanel> OpenPicker(SceneObject& parent) {
  const Ref<SuperFirePanel> panel =
      Instantiate(Prefab::Load("UI/Meta/SuperFirePanel"), Ref<SceneObject>(&parent))
          ->GetComponent<SuperFirePanel>();
  panel->Init();
  return panel;
}

class SuperFirePanelTest : public MenuBattle<MenuTest> {
 protected:
  // The records must be in place before the picker opens, because its entries show them. The
  // listeners are added before that as well, so events raised while the panel is opening are
  // counted too.
  void SetUp() override {
    MenuBattle::SetUp();
    OpenMenu();
    StockSuperFires();
    GameEventManager::AddEventListener(GameEvents::SuperFireChanged, [this] { ++changes; });
    // Only the origin is kept. Both callbacks are dropped without being called, so no spin in
    // these tests ever finishes or pays out.
    GameEventManager::AddEventListener(GameEvents::StartSpinWheel,
                                       [this](SpinOrigin origin, std::function<void()>, std::function<void()>,
                                              bool) { spins.push_back(origin); });
    panel = OpenPicker(Menu()->Object());
    Step();
  }

  // at() throws on a missing entry, so a short list fails the test instead of reading past the
  // end.
  Ref<GroupSuperFireItem> Entry(int i) const { return panel->Items().at(i); }

  Ref<SuperFirePanel> panel;
  int changes = 0;
  // Stays 0 unless a test adds the message box listener itself, as the video test does.
  int boxes = 0;
  std::vector<SpinOrigin> spins;
};

TEST_F(SuperFirePanelTest, EachSuperFireIsListedWithItsPriceLockAndVideoMark) {
  // An assertion rather than an expectation, since every check below indexes into these three
  // entries.
  ASSERT_EQ(panel->Items().size(), 3u);
  EXPECT_EQ(Entry(0)->Info().Name, "天雷");
  EXPECT_EQ(Entry(1)->Info().Name, "冰暴");
  EXPECT_EQ(Entry(2)->Index(), 2);
  EXPECT_EQ(Entry(0)->TextPrice->GetText(), "20");
  EXPECT_EQ(Entry(1)->TextUnlock->GetText(), "5级解锁");
  EXPECT_EQ(Entry(0)->ImgIcon->sprite->Path(), "UISprites/WeaponIcons/155");
  // Affordable; locked, which shows no video mark; short of energy.
  EXPECT_FALSE(Entry(0)->Locked->IsActiveSelf());
  EXPECT_FALSE(Entry(0)->ADVideo->IsActiveSelf());
  EXPECT_TRUE(Entry(1)->Locked->IsActiveSelf());
  EXPECT_FALSE(Entry(1)->ADVideo->IsActiveSelf());
  // The price of 50 exceeds the 30 energy in stock, so this entry offers a video instead.
  EXPECT_TRUE(Entry(2)->ADVideo->IsActiveSelf());
  EXPECT_FALSE(Entry(0)->Selected->IsActiveSelf());
  // The lookup goes by Id, not by position: Id 3 sits at index 2. No record has Id 9, so that
  // lookup yields an empty reference and reports the error expected below.
  EXPECT_EQ(panel->GetSuperFireItem(3), Entry(2));
  EXPECT_FALSE(panel->GetSuperFireItem(9));
  ExpectError("Get fire error");
}

TEST_F(SuperFirePanelTest, ChoosingAnAffordableOneArmsTheBattleWithoutTakingEnergyAndAPoorerProfileLetsItGo) {
  Entry(0)->OnClickSelect();
  EXPECT_TRUE(world->IsUsingSuperFire);
  EXPECT_EQ(world->CurrentSuperFire->Id, 1);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_TRUE(Entry(0)->Selected->IsActiveSelf());
  EXPECT_TRUE(Entry(0)->ImgSelected->IsActiveSelf());
  EXPECT_FALSE(Entry(2)->Selected->IsActiveSelf());
  // This total runs from SetUp, not just from the click above.
  EXPECT_EQ(changes, 3);
  // Choosing only arms the super fire: its price of 20 has not been taken from the 30.
  EXPECT_EQ(UserData->Energy, 30);

  // OnPlayed weighs the choice against the current energy. 30 still covers 20, so it stays armed;
  // with 5 it is dropped from both the battle and the panel, and the entry turns to its video
  // mark.
  panel->OnPlayed();
  EXPECT_TRUE(world->IsUsingSuperFire);
  UserData->Energy = 5;
  panel->OnPlayed();
  EXPECT_FALSE(world->IsUsingSuperFire);
  EXPECT_FALSE(world->CurrentSuperFire);
  EXPECT_FALSE(panel->SelectedData());
  EXPECT_FALSE(Entry(0)->Selected->IsActiveSelf());
  EXPECT_TRUE(Entry(0)->ADVideo->IsActiveSelf());
}

TEST_F(SuperFirePanelTest, ALockedOneDoesNothingAndAnUnaffordableOnesVideoGrantsNothing) {
  Entry(1)->OnClickSelect();
  EXPECT_TRUE(videos.requests.empty());
  EXPECT_FALSE(world->IsUsingSuperFire);

  Entry(2)->OnClickSelect();
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests[0].tag, "VideoParameterTroopGetEnergy");
  // Watching the video to its end only asks for the spin wheel. The fixture's listener records
  // that request without running it, hence the energy still at 30 and nothing armed.
  videos.Watch();
  EXPECT_EQ(spins, std::vector{SpinOrigin::SuperFire});
  EXPECT_FALSE(world->IsUsingSuperFire);
  EXPECT_EQ(UserData->Energy, 30);
  EXPECT_EQ(std::ranges::count(analytics, "ClickTroopGetEnergyVideoSucceed surperFire=陨星"), 1);

  // Added only now, so the count covers the failed video alone. The entry is clicked again because
  // Fail needs a new request to act on.
  EventDispatcher::AddEventListener(Texts::EventShowMessageBox, [this](bool, MessageBoxModel) { ++boxes; });
  Entry(2)->OnClickSelect();
  videos.Fail();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(Menu()->LoadingMask->IsActiveSelf());
}

TEST_F(SuperFirePanelTest, TheSheetRisesWhenOpenedAndFadesAsTheBattleStarts) {
  const Ref<CanvasGroup> sheet = panel->Object().Find("Sheet")->GetComponent<CanvasGroup>();
  // Half a second is enough for the sheet to reach full opacity, and the same again for it to fade
  // out after the battle starts.
  Advance(0.5f);
  EXPECT_FLOAT_EQ(sheet->alpha, 1);
  panel->OnStartBattle();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(sheet->alpha, 0);
}

using SuperFirePicturesTest = MenuPictures;

TEST_P(SuperFirePicturesTest, DrawsAnAffordableALockedAnUnaffordableAndAChosenEntry) {
  OpenMenu();
  Menu()->guidePanel->Object().SetActive(false);
  StockSuperFires();
  // The chosen entry is the affordable one at the front, so a single picture shows all the states.
  OpenPicker(Menu()->Object())->Items().front()->OnClickSelect();
  Shoot("superfire");
}

INSTANTIATE_TEST_SUITE_P(Orientations, SuperFirePicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
