/*
 * Forwards the calls of the battle, the platform and the combat code to whichever menu, battle
 * display, launcher, world or wallet owns the answer. The ports keep no state: the menu and the
 * world are looked up again on each call. When the menu, display or world is missing, a command is
 * dropped and a question gets a neutral answer, such as Init, null, 0 or false.
 */
#include "ui/battle/MenuBattlePort.h"

#include "battle/BattleManager.h"
#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "platform/GameLauncher.h"
#include "profile/Wallet.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/MessageBoxModel.h"

namespace drevomil {

namespace {

// Null when there is no menu or the menu has no display, so one test in the caller covers both.
Ref<BattleHUDPanel> Display() {
  const Ref<GameMenu> menu = GameMenu::Instance();
  return menu ? menu->battleHUDPanel : nullptr;
}

}  // namespace

GameState MenuBattlePort::State() const {
  const Ref<GameMenu> menu = GameMenu::Instance();
  return menu ? menu->state : GameState::Init;
}

// Without a menu the state is lost, and State goes on answering Init.
void MenuBattlePort::SetState(GameState state) {
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->state = state;
}

// The pointer is lent by the menu; null stands for a missing menu as well as for a menu with no
// map set.
const BigMapInfo* MenuBattlePort::CurrentBigMapInfo() const {
  const Ref<GameMenu> menu = GameMenu::Instance();
  return menu ? menu->CurrentBigMapInfo : nullptr;
}

const MapHyper* MenuBattlePort::CurrentMapHyper() const {
  const Ref<GameMenu> menu = GameMenu::Instance();
  return menu ? menu->CurrentMapHyper : nullptr;
}

int MenuBattlePort::CurrentMapLevel() const {
  const Ref<GameMenu> menu = GameMenu::Instance();
  return menu ? menu->CurrentMapLevel : 0;
}

void MenuBattlePort::ResetLevelCaches() {
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->ResetLevelCaches();
}

void MenuBattlePort::OnPlayerEnter() {
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->OnPlayerEnter();
}

void MenuBattlePort::GamePause() { GameLauncher::Instance().GamePause(); }

void MenuBattlePort::GameResume() { GameLauncher::Instance().GameResume(); }

// Makes the same call as GameResume, so clearing a pause is one resume.
void MenuBattlePort::ClearGamePause() { GameLauncher::Instance().GameResume(); }

void MenuBattlePort::ShowBattleDisplay() {
  if (const Ref<BattleHUDPanel> display = Display()) display->Object().SetActive(true);
}

void MenuBattlePort::InitImage() {
  if (const Ref<BattleHUDPanel> display = Display()) display->InitImage();
}

void MenuBattlePort::UpdatePlayerHPBar(Ref<Agent> hero) {
  if (const Ref<BattleHUDPanel> display = Display()) display->UpdatePlayerHPBar(hero);
}

void MenuBattlePort::SpawnHitTip(const Vector3& position, int number) {
  if (const Ref<BattleHUDPanel> display = Display()) display->SpawnHitTip(position, number);
}

void MenuBattlePort::UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& infos,
                                       WeaponType slotType) {
  if (const Ref<BattleHUDPanel> display = Display()) display->UpdatePlayerSlots(infos, slotType);
}

void MenuBattlePort::ShowChestPanel(const PropInfo& info) {
  if (const Ref<BattleHUDPanel> display = Display()) display->ShowChestPanel(info);
}

void MenuBattlePort::ShowPropTip(Ref<PropBase> prop) {
  if (const Ref<BattleHUDPanel> display = Display()) display->ShowPropTip(prop);
}

void MenuBattlePort::ShowWinPanel() {
  if (const Ref<BattleHUDPanel> display = Display()) display->ShowWinPanel();
}

bool MenuPlatformPort::IsBattleRunning() const { return GameWorld::IsRunning(); }

bool MenuPlatformPort::IsWorldSuspended() const {
  const Ref<GameWorld> world = GameWorld::Instance();
  return world && world->IsSuspended;
}

void MenuPlatformPort::SetWorldSuspended(bool suspended) {
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = suspended;
}

void MenuPlatformPort::CreateBattleManager() { BattleManager::Current(); }

// A temporary port will do because the ports hold no data; with no menu this is the name of Init.
std::string MenuPlatformPort::HubStateName() const {
  return std::string(StateName(MenuBattlePort().State()));
}

int MenuPlatformPort::Diamond() const { return Wallet->Diamond; }

// The text is copied into the model, so the view needs to stay valid only during this call.
void MenuPlatformPort::ShowMessageBox(std::string_view content) {
  MessageBoxModel model;
  model.Content = std::string(content);
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, std::move(model));
}

Ref<SceneObject> MenuCombatPort::SkillGroup() {
  // A display that exists but is hidden, itself or through a parent, gives null as well, so
  // effects do not land under a group that cannot be seen.
  const Ref<BattleHUDPanel> display = Display();
  return display && display->Object().IsActiveInHierarchy() ? display->groupSkills : nullptr;
}

}  // namespace drevomil
