/// The fixture for battle tests: the battle's components are known, a battle driver stands in the scene, and
/// the hub, display and shell are a recording port whose pause really stops the clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePort.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {

class GameWorld;

/// Records what the battle asks of the hub, the display and the shell, and pauses as the shell does.
class RecordingBattlePort : public IBattlePort {
 public:
  GameState State() const override { return state; }
  void SetState(GameState value) override { state = value; }
  const BigMapInfo* CurrentBigMapInfo() const override { return map ? &*map : nullptr; }
  const MapHyper* CurrentMapHyper() const override { return hyper ? &*hyper : nullptr; }
  int CurrentMapLevel() const override { return mapLevel; }
  void ClearUpdateUserLevel() override { calls.push_back("ClearUpdateUserLevel"); }
  void ResetLevelCaches() override { calls.push_back("ResetLevelCaches"); }
  void OnPlayerEnter() override { calls.push_back("OnPlayerEnter"); }
  void ShowBattleDisplay() override { calls.push_back("ShowBattleDisplay"); }
  void InitImage() override { calls.push_back("InitImage"); }
  void UpdatePlayerHPBar(Ref<Agent>) override { ++hpBarUpdates; }
  void SpawnHitTip(const Vector3&, int number) override { hitTips.push_back(number); }
  void UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& infos, WeaponType type) override;
  void ShowChestPanel(const PropInfo& info) override { chests.push_back(info.Id); }
  void ShowPropTip(Ref<PropBase>) override { ++propTips; }
  void ShowWinPanel() override;
  void GamePause() override;
  void GameResume() override;
  void ClearGamePause() override;

  int Count(std::string_view call) const;

  GameState state = GameState::Ready;
  std::optional<BigMapInfo> map;
  std::optional<MapHyper> hyper;
  int mapLevel = 1;
  std::vector<std::string> calls;
  std::vector<int> hitTips;
  std::vector<int> chests;
  int hpBarUpdates = 0;
  int propTips = 0;
  int winPanels = 0;
  bool gamePaused = false;
  /// The result panel, as the real one does, suspends the world when it shows.
  bool winPanelSuspends = true;
};

/// The run's battle driver, on an object that survives scene loads.
Ref<GameWorld> CreateBattleDriver();

class BattleTest : public ProfileTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;

  /// Sets a battle up on the map and starts it, as the hub and the display's start button do.
  void StartOn(int mapId, int level = 1);
  /// Steps until the condition holds, failing the test when it does not within the time.
  void StepUntil(const std::function<bool()>& condition, float seconds = 30);
  /// Leaves the battle as the hub's back-to-menu step does.
  void Leave();
  /// Living enemies of the driver.
  int EnemyCount() const;
  /// Answers every level-up from now on as a player in a hurry does: takes the first offer and resumes.
  /// `onLevelUp` runs before.
  void TakeFirstOffers(std::function<void()> onLevelUp = {});
  /// An enemy spawned at once beside the hero.
  Ref<Agent> SpawnEnemy(int troopId, const Vector3& offset);

  Ref<GameWorld> world;
  RecordingBattlePort battlePort;
};

}  // namespace drevomil
