/*
 * Takes the hub from the main menu into a battle by taps and back out through its quit handler.
 * Both moves act first and then hand a predicate, InBattle or AtMainMenu, to StepUntil, so the
 * wait ends only when hub state, loaded scenes and shown objects agree.
 */
#include "support/ui/BattleMenuTest.h"

#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/scene/Scenes.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/meta/MapPanel.h"

namespace drevomil {

namespace {

bool AnyBattleSceneLoaded() {
  // Asks about every map's scene and not only the current one, so a scene left over from another
  // map also counts.
  for (const BigMapInfo& map : *GameDataManager->BigMapInfos) {
    if (Scenes::IsLoaded(map.SceneName)) return true;
  }
  return false;
}

}  // namespace

void BattleMenuTest::EnterBattle(int card) {
  OpenMenu();
  finger.Tap("MainScreen/Start");
  finger.Tap("RolePanel/Activated/Use");
  const Ref<MapItem> item = Menu()->mapPanel->Items().at(0).at(card);
  finger.Tap(Ref<SceneObject>(&item->Object()));
  // Until the overlay has faded the player sees no battle.
  StepUntil([this] { return InBattle() && !Menu()->changeScenesLoading->Object().IsActiveInHierarchy(); });
}

void BattleMenuTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // A fatal assertion returns from this function alone, so after a timeout the calling test runs
  // on with the failure recorded.
  ASSERT_TRUE(AdvanceUntil(condition, seconds));
}

void BattleMenuTest::Leave(int quitType) {
  Menu()->OnClickBackToMain(quitType);
  StepUntil([this] { return AtMainMenu() && Menu()->IsBattleSceneUnloaded; });
}

bool BattleMenuTest::InBattle() const {
  const Ref<GameMenu> menu = Menu();
  // The hub and the map are tested before they are followed, so polling during a load gives false.
  return menu && menu->state == GameState::Playing && !menu->IsSceneLoading && menu->CurrentBigMapInfo &&
         Scenes::IsLoaded(menu->CurrentBigMapInfo->SceneName) && menu->battleHUDPanel &&
         menu->battleHUDPanel->Object().IsActiveInHierarchy();
}

bool BattleMenuTest::AtMainMenu() const {
  const Ref<GameMenu> menu = Menu();
  return menu && menu->state == GameState::Ready && !menu->IsSceneLoading && !AnyBattleSceneLoaded() &&
         menu->menuPanel->IsActiveInHierarchy();
}

Ref<GameWorld> BattleMenuTest::World() const { return GameWorld::Instance(); }

}  // namespace drevomil
