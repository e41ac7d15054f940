/// What the battle needs from the tiers above it: the menu hub, its battle display and the application
/// shell's pause.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/records/MapRecords.h"
#include "data/records/WeaponInfo.h"
#include "engine/Port.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;
class PropBase;

/// The hub's state. There is no 4.
enum class GameState { Init = 0, Ready = 1, Playing = 2, LevelUp = 3, Lost = 5 };

constexpr std::string_view StateName(GameState state) {
  switch (state) {
    case GameState::Init:
      return "Init";
    case GameState::Ready:
      return "Ready";
    case GameState::Playing:
      return "Playing";
    case GameState::LevelUp:
      return "LevelUp";
    case GameState::Lost:
      return "Lost";
  }
  return "Init";
}

class IBattlePort {
 public:
  virtual ~IBattlePort() = default;

  // The hub.
  virtual GameState State() const = 0;
  virtual void SetState(GameState state) = 0;
  /// The map of the battle in progress, and its difficulty record; none outside a battle.
  virtual const BigMapInfo* CurrentBigMapInfo() const = 0;
  virtual const MapHyper* CurrentMapHyper() const = 0;
  virtual int CurrentMapLevel() const = 0;
  virtual void ClearUpdateUserLevel() = 0;
  /// Zeroes the hub's five per-level tallies.
  virtual void ResetLevelCaches() = 0;
  /// Closes the scene-change loading screen once the hero stands.
  virtual void OnPlayerEnter() = 0;

  // The battle display.
  virtual void ShowBattleDisplay() = 0;
  /// Hides the back, result, reward and chest panels and resets the slot rows.
  virtual void InitImage() = 0;
  virtual void UpdatePlayerHPBar(Ref<Agent> hero) = 0;
  virtual void SpawnHitTip(const Vector3& position, int number) = 0;
  virtual void UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& infos,
                                 WeaponType slotType) = 0;
  virtual void ShowChestPanel(const PropInfo& info) = 0;
  virtual void ShowPropTip(Ref<PropBase> prop) = 0;
  /// The result panel, after the hero's last death.
  virtual void ShowWinPanel() = 0;

  // The application shell.
  virtual void GamePause() = 0;
  virtual void GameResume() = 0;
  /// Clears the game pause and applies what pause is left (an advert's).
  virtual void ClearGamePause() = 0;
};

inline constexpr Port<IBattlePort> BattlePort;

}  // namespace drevomil
