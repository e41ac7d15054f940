/// The event bus keyed by `GameEvents`. It is used like `EventDispatcher`.
#pragma once

#include "core/events/EventBus.h"

namespace drevomil {

/// Each with the arguments that it carries, if any.
enum class GameEvents {
  BattleStart = 1,
  BattleStop,
  PlaceTroop,  ///< Vector2
  RemoveTroop,
  UpdateTroopPanel,
  UpdateCurrency,  ///< CurrencyType
  UpdateBattleInfo,
  PressRelease,  ///< Vector2
  UpdateCurrentTroop,
  RemoveAllTroop,
  StartSpinWheel,  ///< SpinOrigin, Action, Action, bool
  PlaceLastFormation,
  SuperFireChanged,
  LevelUp,      ///< Ref<Agent>
  LevelUpInfo,  ///< Ref<Agent>
};

enum class SpinOrigin { LevelWin, MainUI, SuperFire, PlaceTroop, CoinAdd, EnergyAdd, Formation };

using GameEventManager = EventBus<GameEvents, 4>;

}  // namespace drevomil
