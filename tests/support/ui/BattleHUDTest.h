/// The fixture for tests of the battle display: the menu scene with its hub, a battle driver, and a real
/// battle on the first map, entered as the hub does it, with the shell's pause suspending the battle.
#pragma once

#include "battle/GameWorld.h"
#include "support/platform/PlatformTest.h"
#include "support/ui/MenuTest.h"
#include "ui/battle/BattleHUDPanel.h"

namespace drevomil {

/// The shell's suspension reaches the battle driver, as the application's wiring has it.
class SuspendingPlatformPort : public FakePlatformPort {
 public:
  void SetWorldSuspended(bool suspended) override;
};

class BattleHUDTest : public MenuTest {
 protected:
  void OnLaunch() override;

  /// Opens the menu and enters a battle on the map, the display shown and started.
  void EnterBattle(int mapId = 10001);
  Ref<BattleHUDPanel> Display() const { return Menu()->battleHUDPanel; }
  Ref<Agent> Hero() const { return world->CurrentPlayer; }

  Ref<GameWorld> world;
  SuspendingPlatformPort platformPort;
};

}  // namespace drevomil
