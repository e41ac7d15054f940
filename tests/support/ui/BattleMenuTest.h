/// The fixture for tests that go from the menus into a battle and back: the first scene with its battle
/// driver, entered as a player does, by taps on what the main screen offers.
#pragma once

#include <functional>

#include "support/ui/MenuTest.h"

namespace drevomil {

class GameWorld;

class BattleMenuTest : public MenuTest {
 protected:
  /// Opens the menu, taps the start button, the activated soul's start and the open map card of the
  /// normal tab at `card`, then steps until the battle stands on its scene with the display up and the
  /// scene-change overlay gone.
  void EnterBattle(int card = 0);
  /// Steps until the condition holds, failing the test when it does not within the time.
  void StepUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Leaves by the hub's quit type and steps until the main menu is back and the battle scene unloaded.
  void Leave(int quitType = 0);

  /// The hub is in a battle, its scene loaded and the battle display shown.
  bool InBattle() const;
  /// The hub is at the main menu, with no battle scene loaded or loading.
  bool AtMainMenu() const;
  Ref<GameWorld> World() const;
};

}  // namespace drevomil
