/// The fixture for the battle's panels: the menus of the first scene with a real battle driver behind them,
/// so that a panel opened by the battle display runs against a battle in progress.
#pragma once

#include "support/platform/PlatformTest.h"
#include "support/ui/MenuTest.h"

namespace drevomil {

class Agent;
class GameWorld;

/// The shell's pause reaches the battle driver, as it does in the game.
class WorldPlatformPort : public FakePlatformPort {
 public:
  bool IsWorldSuspended() const override;
  void SetWorldSuspended(bool suspended) override;
};

class BattleMenuTest : public MenuTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;

  /// Opens the menu and starts a battle on the map at its first level, as the hub and the display do.
  void StartBattle(int mapId = 10001);

  Ref<GameWorld> world;
  Ref<Agent> hero;
  WorldPlatformPort platformPort;
};

}  // namespace drevomil
