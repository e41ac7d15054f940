/// Turns the map's wave table into enemies: tops the living enemies up on a ring around the hero on main
/// maps, scatters them in strips just outside the view on challenge maps, creates queued enemies a few a
/// frame, and opens the result panel after the hero's last death. One per battle, on its own object.
#pragma once

#include <array>
#include <deque>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class Unit;
struct MapHyper;
struct BigMapInfo;

struct EnemySpawnQueueInfo {
  int ActorName = 0;
  Vector3 Position{0};
  Quaternion Rotation{1, 0, 0, 0};
};

class EnemySpawner : public Component {
 public:
  static void Describe(Schema& schema);

  static constexpr float kRingRadius = 15;
  static constexpr float kStripChance = 0.3f;
  /// Real seconds between the hero's last death and the result panel.
  static constexpr float kEndPanelDelay = 0.5f;

  virtual void Init(Ref<Agent> player);
  void AddEnemyToWorldQueue(int actorId, const Vector3& position, const Quaternion& rotation);
  /// Creates one enemy at once; none when its template does not exist.
  Ref<Agent> AddEnemyToWorld(int actorName, const Vector3& position, const Quaternion& rotation);
  void ExitBattle();
  void OnActorDied(Ref<Agent> actor, bool forceDestroy);
  void OnActorDestroy(Ref<Agent> actor);
  void OnUnitSpawned(Ref<Unit> unit);
  void OnUnitDespawned(Ref<Unit> unit);
  /// floor(x) × 10000000 + floor(z), wrapping as 32-bit integers do.
  static int GetPlaceHolderKey(const Vector3& position);
  void UpdateCameraFrustumCorners();

  bool IsCellTaken(const Vector3& position) const {
    return placeholders_.contains(GetPlaceHolderKey(position));
  }
  int QueuedCount() const { return static_cast<int>(waitoSpawnQueue_.size()); }
  bool BattleCompleted() const { return battleCompleted_; }
  const std::array<Vector3, 4>& EdgeVectors() const { return edgeVectors_; }

 private:
  Routine SpawnTeamActors();
  Routine DoSpawnEnemies();
  Routine SpawnPlaceEnemies();
  void LoadRow(int row, const MapHyper* hyper);
  void SpawnOnRing();
  void SpawnInStrips();
  void FillStrip(const Vector3& a, const Vector3& b, const Vector3& outward, int rows, int columns,
                 const Vector3& feet);
  void SpawnBoss(const Vector3& position, const Quaternion& rotation);
  /// Every living enemy leaves without a kill, and nothing waits in the queue.
  void ClearTheField();
  void MarkUnitCells(const Unit& unit, bool taken);

  RoutineHandle enemySpawner_;
  RoutineHandle placeEnemiesSpawner_;
  std::deque<EnemySpawnQueueInfo> waitoSpawnQueue_;
  std::unordered_set<int> placeholders_;
  std::array<Vector3, 4> edgeVectors_{};
  bool isLandscape_ = false;
  Vector3 lastPlayerPosition_{0};
  bool battleCompleted_ = false;
  Ref<Agent> currentPlayer_;

  // The wave routine's state.
  int cycleCount_ = 0;
  float secondPerCycle_ = 0;
  float secondPerSubCycle_ = 0;
  int enemyCount_ = 0;
  std::vector<int> enemyIds_;
  int bossId_ = 0;
  bool spawnBoss_ = false;
  float dist_ = kRingRadius;
  float cycelDuration_ = 0;
  float subCycleStartTime_ = 0;
};

}  // namespace drevomil
