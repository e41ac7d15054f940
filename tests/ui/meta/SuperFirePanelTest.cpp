// The dormant super-fire picker, opened on records that the test puts into the super-fire dictionary.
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
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuTest.h"
#include "ui/hub/MessageBoxModel.h"
#include "ui/meta/SuperFirePanel.h"

namespace drevomil {
namespace {

SuperFireData Fire(int id, SuperFireType type, const std::string& name, int cost, int unlockLevel) {
  SuperFireData fire;
  fire.Id = id;
  fire.Type = type;
  fire.Name = name;
  fire.IconPath = "UISprites/GameUI/Energy";
  fire.CostType = CostType::Energy;
  fire.CostCount = cost;
  fire.UnlockLevel = unlockLevel;
  return fire;
}

class SuperFirePanelTest : public MenuBattle<MenuTest> {
 protected:
  void SetUp() override {
    MenuBattle::SetUp();
    MakeDriver();
    // Stored out of kind order: the picker lists them in it.
    GameDataManager->SuperFireDatas = std::vector{Fire(3, SuperFireType::Meteorite, "陨星", 50, 0),
                                                  Fire(1, SuperFireType::Thunderbolt, "天雷", 20, 0),
                                                  Fire(2, SuperFireType::IceStorm, "冰暴", 10, 5)};
    GameDataManager->SuperFireDataDic.emplace();
    for (SuperFireData& fire : *GameDataManager->SuperFireDatas)
      (*GameDataManager->SuperFireDataDic)[fire.Type] = &fire;
    UserData->Energy = 30;
    GameEventManager::AddEventListener(GameEvents::SuperFireChanged, [this] { ++changes; });
    GameEventManager::AddEventListener(GameEvents::StartSpinWheel,
                                       [this](SpinOrigin origin, std::function<void()>, std::function<void()>,
                                              bool) { spins.push_back(origin); });
    panel = Instantiate(Prefab::Load("UI/Meta/SuperFirePanel"), Ref<SceneObject>(&Menu()->Object()))
                ->GetComponent<SuperFirePanel>();
    panel->Init();
    Step();
  }

  Ref<GroupSuperFireItem> Entry(int i) const { return panel->Items().at(i); }

  Ref<SuperFirePanel> panel;
  int changes = 0;
  int boxes = 0;
  std::vector<SpinOrigin> spins;
};

TEST_F(SuperFirePanelTest, EachSuperFireIsListedWithItsPriceLockAndVideoMark) {
  ASSERT_EQ(panel->Items().size(), 3u);
  EXPECT_EQ(Entry(0)->Info().Name, "天雷");
  EXPECT_EQ(Entry(1)->Info().Name, "冰暴");
  EXPECT_EQ(Entry(2)->Index(), 2);
  EXPECT_EQ(Entry(0)->TextPrice->GetText(), "20");
  EXPECT_EQ(Entry(1)->TextUnlock->GetText(), "5级解锁");
  EXPECT_EQ(Entry(0)->ImgIcon->sprite->Path(), "UISprites/GameUI/Energy");
  // Affordable; locked, which shows no video mark; short of energy.
  EXPECT_FALSE(Entry(0)->Locked->IsActiveSelf());
  EXPECT_FALSE(Entry(0)->ADVideo->IsActiveSelf());
  EXPECT_TRUE(Entry(1)->Locked->IsActiveSelf());
  EXPECT_FALSE(Entry(1)->ADVideo->IsActiveSelf());
  EXPECT_TRUE(Entry(2)->ADVideo->IsActiveSelf());
  EXPECT_FALSE(Entry(0)->Selected->IsActiveSelf());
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
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(UserData->Energy, 30);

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
  videos.Watch();
  EXPECT_EQ(spins, std::vector{SpinOrigin::SuperFire});
  EXPECT_FALSE(world->IsUsingSuperFire);
  EXPECT_EQ(UserData->Energy, 30);
  EXPECT_EQ(std::ranges::count(analytics, "ClickTroopGetEnergyVideoSucceed surperFire=陨星"), 1);

  EventDispatcher::AddEventListener(Texts::EventShowMessageBox, [this](bool, MessageBoxModel) { ++boxes; });
  Entry(2)->OnClickSelect();
  videos.Fail();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(Menu()->LoadingMask->IsActiveSelf());
}

TEST_F(SuperFirePanelTest, TheSheetRisesWhenOpenedAndFadesAsTheBattleStarts) {
  const Ref<CanvasGroup> sheet = panel->Object().Find("Sheet")->GetComponent<CanvasGroup>();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(sheet->alpha, 1);
  panel->OnStartBattle();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(sheet->alpha, 0);
}

}  // namespace
}  // namespace drevomil
