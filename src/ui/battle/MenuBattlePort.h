/// The menus' answers to the battle, and the battle display's group for the weapons that fire on it.
#pragma once

#include "battle/BattlePort.h"
#include "combat/CombatPort.h"
#include "platform/PlatformPort.h"

namespace drevomil {

/// What the battle asks of the menus: the hub's state and map, the wallet's per-level tallies, the battle
/// display and the shell's pause.
class MenuBattlePort : public IBattlePort {
 public:
  GameState State() const override;
  void SetState(GameState state) override;
  const BigMapInfo* CurrentBigMapInfo() const override;
  const MapHyper* CurrentMapHyper() const override;
  int CurrentMapLevel() const override;
  void ClearUpdateUserLevel() override {}
  void ResetLevelCaches() override;
  void OnPlayerEnter() override;

  void ShowBattleDisplay() override;
  void InitImage() override;
  void UpdatePlayerHPBar(Ref<Agent> hero) override;
  void SpawnHitTip(const Vector3& position, int number) override;
  void UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& infos, WeaponType slotType) override;
  void ShowChestPanel(const PropInfo& info) override;
  void ShowPropTip(Ref<PropBase> prop) override;
  void ShowWinPanel() override;

  void GamePause() override;
  void GameResume() override;
  void ClearGamePause() override;
};

/// What the platform asks of the battle and the hub: the driver's suspension, the hub's state and its
/// message box. The menu keeps no banner area.
class MenuPlatformPort : public IPlatformPort {
 public:
  bool IsBattleRunning() const override;
  bool IsWorldSuspended() const override;
  void SetWorldSuspended(bool suspended) override;
  void CreateBattleManager() override;
  std::string HubStateName() const override;
  int Diamond() const override;
  BannerRect BannerArea() const override { return {}; }
  void ShowMessageBox(std::string_view content) override;
};

/// Skill effects drawn on the interface go under the battle display's group.
class MenuCombatPort : public ICombatPort {
 public:
  Ref<SceneObject> SkillGroup() override;
};

}  // namespace drevomil
