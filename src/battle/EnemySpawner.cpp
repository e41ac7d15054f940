/*
 * Runs the enemy waves of a battle and the bookkeeping around them. Init starts SpawnTeamActors,
 * which waits for the hub and the world and then starts DoSpawnEnemies. That routine loads one
 * wave row per cycle and, at each interval, lets SpawnOnRing or SpawnInStrips choose ids and
 * places. Those go into waitoSpawnQueue_, which SpawnPlaceEnemies empties a few per frame through
 * AddEnemyToWorld; bosses skip the queue. Units and strip spawns share the cell keys in
 * placeholders_, so that the strips queue nothing onto a taken cell.
 */
#include "battle/EnemySpawner.h"

#include <cmath>
#include <cstdint>

#include "battle/Agent.h"
#include "battle/AgentManager.h"
#include "battle/AgentUtils.h"
#include "battle/BattlePort.h"
#include "battle/GameHelperGround.h"
#include "battle/GameWorld.h"
#include "battle/Unit.h"
#include "combat/BulletManager.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "core/TimerDelay.h"
#include "core/batch/BatchPool.h"
#include "core/scene/SceneObjectUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace drevomil {
namespace {

inline constexpr float kMonitorSeconds = 0.1f;
// Seconds from the end of play until battleCompleted_ is set; an ExitBattle before that also stops
// the world's battle.
inline constexpr float kCompletedAfter = 2;
inline constexpr float kStripStepDistance = 0.5f;
inline constexpr float kCornerRayLength = 100;
// Keeps x and z apart in one key, as long as z stays within half this value either way.
inline constexpr int kCellRow = 10000000;
inline constexpr float kChallengePitch = 30;
/// The ground footprint of the view when a corner's ray finds no ground.
inline constexpr std::array<Vector3, 4> kDefaultEdges = {Vector3(-4.2f, 0, -7.7f), Vector3(-8.4f, 0, -18.3f),
                                                         Vector3(8.4f, 0, -18.3f), Vector3(4.2f, 0, -7.7f)};

// Without a wired port the state is Init, which is not Playing, so no waves run.
GameState HubState() { return BattlePort.IsWired() ? BattlePort->State() : GameState::Init; }

Vector3 FlatDirection() {
  Vector3 d = Random::OnUnitSphere();
  d.y = 0;
  return Normalized(d);
}

bool IsLandscape() { return Screen::Width() > Screen::Height(); }

}  // namespace

void EnemySpawner::Describe(Schema&) {}

// One key per unit cell of the ground; height is ignored. (2.7, 0, 3.2) gives 2 * 10000000 + 3 =
// 20000003. Flooring puts -0.5 in cell -1, where a plain cast would merge it with cell 0.
int EnemySpawner::GetPlaceHolderKey(const Vector3& position) {
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(position.x)));
  const auto z = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(position.z)));
  // Unsigned arithmetic wraps as the key is meant to, without the undefined overflow of signed integers.
  return static_cast<int>(x * static_cast<std::uint32_t>(kCellRow) + z);
}

void EnemySpawner::Init(Ref<Agent> player) {
  currentPlayer_ = player;
  placeholders_.clear();
  waitoSpawnQueue_.clear();
  // Old routines are stopped before the new one starts, so that a further Init does not leave two
  // wave loops running.
  StopAllRoutines();
  battleCompleted_ = false;
  SceneObjectUtils::GetOrAddComponent<AgentManager>(&Object());
  SceneObjectUtils::GetOrAddComponent<BulletManager>(&Object());
  if (Ref<GameWorld> world = GameWorld::Instance(); world && world->CurrentPlayer) {
    GetComponent<AgentManager>()->AddAgent(world->CurrentPlayer);
  }
  enemySpawner_ = StartRoutine(SpawnTeamActors());
}

void EnemySpawner::AddEnemyToWorldQueue(int actorId, const Vector3& position, const Quaternion& rotation) {
  waitoSpawnQueue_.push_back({actorId, position, rotation});
}

Ref<Agent> EnemySpawner::AddEnemyToWorld(int actorName, const Vector3& position, const Quaternion& rotation) {
  const TroopInfo* troop = GameDataManager->GetTroopInfo(actorName);
  if (!troop) {
    Log::Error("Spawn Actor {} not exist!", actorName);
    return nullptr;
  }
  Vector3 p = position + Vector3(0, troop->FlightHeight, 0);
  p = GameHelper::AlignToGround(p, 1, 1);
  const std::string path = std::string(Texts::AvatarPath) + troop->Prefab;
  Ref<SceneObject> body;
  if (GamePoolManager::instance->IsPrefabExists(troop->Prefab)) {
    body = GamePoolManager::instance->Spawn(path, p, rotation);
  } else if (const Prefab prefab = Prefab::Find(path)) {
    body = GamePoolManager::instance->Spawn(prefab, p, rotation);
  }
  Ref<Agent> enemy = body ? body->GetComponent<Agent>() : nullptr;
  if (!enemy) {
    Log::Error("Spawn Actor {} not exist!", path);
    if (body) GamePoolManager::instance->Despawn(body);
    return nullptr;
  }
  enemy->Init(*troop, AgentUtils::GroupEnemyId, nullptr);
  if (Ref<GameWorld> world = GameWorld::Instance()) world->currentEnemies[enemy->UniqueId()] = enemy;
  if (Ref<AgentManager> crowd = GetComponent<AgentManager>()) crowd->AddAgent(enemy);
  return enemy;
}

void EnemySpawner::ExitBattle() {
  Ref<GameWorld> world = GameWorld::Instance();
  if (world && world->CurrentPlayer) {
    if (Ref<AgentManager> crowd = GetComponent<AgentManager>()) crowd->RemoveAgent(world->CurrentPlayer);
  }
  enemySpawner_.Stop();
  placeEnemiesSpawner_.Stop();
  waitoSpawnQueue_.clear();
  StopAllRoutines();
  // battleCompleted_ is set only when SpawnTeamActors has run to its end, so StopBattle is called
  // here for battles left before that.
  if (!battleCompleted_ && world) world->StopBattle();
}

void EnemySpawner::OnActorDied(Ref<Agent> actor, bool forceDestroy) {
  if (!actor) return;
  if (forceDestroy) OnActorDestroy(actor);
  if (Ref<AgentManager> crowd = GetComponent<AgentManager>()) crowd->RemoveORCAAgent(*actor);
  if (actor->IsPlayer()) {
    Ref<GameWorld> world = GameWorld::Instance();
    const int battle = world ? world->BattleSerial() : 0;
    TimerDelay::Schedule(this, kEndPanelDelay, [world, battle] {
      // The panel belongs to the battle that ended; a battle left meanwhile shows nothing.
      if (world && world->BattleSerial() == battle && BattlePort.IsWired()) BattlePort->ShowWinPanel();
    });
  }
}

void EnemySpawner::OnActorDestroy(Ref<Agent> actor) {
  if (!actor) return;
  placeholders_.erase(GetPlaceHolderKey(actor->FeetPosition()));
  if (Ref<AgentManager> crowd = GetComponent<AgentManager>()) crowd->RemoveAgent(actor);
}

// Marks or frees a plus of five cells: feet at x 2.5, z 3.5 cover (2, 3), (1, 3), (3, 3), (2, 4)
// and (2, 2). The cells are worked out anew on despawn, so they match only if the unit still
// stands where it was marked.
void EnemySpawner::MarkUnitCells(const Unit& unit, bool taken) {
  const Vector3 feet = unit.FeetPosition();
  for (const Vector3& offset :
       {Vector3(0), Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
    const int key = GetPlaceHolderKey(feet + offset);
    if (taken) {
      placeholders_.insert(key);
    } else {
      placeholders_.erase(key);
    }
  }
}

void EnemySpawner::OnUnitSpawned(Ref<Unit> unit) {
  if (unit) MarkUnitCells(*unit, true);
}

void EnemySpawner::OnUnitDespawned(Ref<Unit> unit) {
  if (unit) MarkUnitCells(*unit, false);
}

// Measures where the view meets the ground, as offsets from the player's feet, so that they stay
// usable while the player walks. The defaults are set first; a corner whose ray hits replaces its
// own, and the rest stay.
void EnemySpawner::UpdateCameraFrustumCorners() {
  edgeVectors_ = kDefaultEdges;
  Ref<GameWorld> world = GameWorld::Instance();
  Ref<Camera> camera = world ? world->MainCamera() : nullptr;
  if (!camera || !currentPlayer_) return;
  const std::array<Vector3, 4> corners = camera->FrustumCorners(camera->farClip);
  const Vector3 origin = camera->Object().Position();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3 direction = camera->Object().Rotation() * corners[i];
    const RaycastHit hit =
        Physics::Raycast(origin, direction, kCornerRayLength, Layers->GroundLayerMask, Triggers::Ignore);
    if (hit) edgeVectors_[i] = hit.point - currentPlayer_->FeetPosition();
  }
}

Routine EnemySpawner::SpawnTeamActors() {
  for (;;) {
    const GameState read = HubState();
    co_await WaitSeconds(kMonitorSeconds);
    if (read != GameState::Lost) break;
  }
  for (;;) {
    Ref<GameWorld> world = GameWorld::Instance();
    const bool started = world && world->IsBattleStarted;
    co_await NextFrame();
    if (started) break;
  }
  while (HubState() != GameState::Ready && HubState() != GameState::Playing)
    co_await WaitSeconds(kMonitorSeconds);
  StartRoutine(DoSpawnEnemies());
  while (HubState() == GameState::Playing) co_await WaitRealSeconds(kMonitorSeconds);
  co_await WaitRealSeconds(kCompletedAfter);
  battleCompleted_ = true;
}

// The row must be a valid index; the callers check that. With Amount 20 and curse 0.25 there are
// 20 + 5 = 25 enemies, an EnemyMinimumMul of 1.5 makes that floor(37.5) = 37, and an Interval of
// 1000 becomes 1 * 0.75 = 0.75 seconds. Clearing spawnBoss_ lets the row's boss come.
void EnemySpawner::LoadRow(int row, const MapHyper* hyper) {
  const SpawnInfo& info = GameDataManager->SpawnInfos[static_cast<std::size_t>(row)];
  const float curse = currentPlayer_ ? currentPlayer_->StatsInfo.curse : 0;
  secondPerCycle_ = static_cast<float>(info.Duration) * 0.001f;
  secondPerSubCycle_ = static_cast<float>(info.Interval) * 0.001f * (1 - curse);
  enemyCount_ = info.Amount + static_cast<int>(std::floor(curse * static_cast<float>(info.Amount)));
  if (hyper)
    enemyCount_ = static_cast<int>(std::floor(hyper->EnemyMinimumMul * static_cast<float>(enemyCount_)));
  enemyIds_ = info.ActorIds;
  bossId_ = info.Boss;
  spawnBoss_ = false;
}

Routine EnemySpawner::DoSpawnEnemies() {
  const std::vector<SpawnInfo>& rows = GameDataManager->SpawnInfos;
  if (rows.empty()) {
    Log::Error("The wave table has no rows; no enemies come in this battle");
    co_return;
  }
  const BigMapInfo* mapInfo = BattlePort.IsWired() ? BattlePort->CurrentBigMapInfo() : nullptr;
  // Copied, because the routine is suspended many times and the port's record is there only during
  // a battle.
  const std::optional<MapHyper> hyper = BattlePort.IsWired() && BattlePort->CurrentMapHyper()
                                            ? std::optional(*BattlePort->CurrentMapHyper())
                                            : std::nullopt;
  const MapCategory category = mapInfo ? mapInfo->Category : MapCategory::Main;
  cycleCount_ = 0;
  LoadRow(0, hyper ? &*hyper : nullptr);
  dist_ = kRingRadius;
  placeEnemiesSpawner_ = StartRoutine(SpawnPlaceEnemies());
  isLandscape_ = IsLandscape();
  UpdateCameraFrustumCorners();
  cycelDuration_ = 0;
  for (;;) {
    Ref<GameWorld> world = GameWorld::Instance();
    if (HubState() != GameState::Playing || !world) break;
    subCycleStartTime_ = world->BattleDuration;
    // One spawn step a frame at most, whatever the interval: a cursed hero or a row without an interval
    // spawns every frame rather than all at once.
    co_await EndOfFrame();
    for (;;) {
      world = GameWorld::Instance();
      if (!world) co_return;
      const bool early = world->BattleDuration - subCycleStartTime_ < secondPerSubCycle_;
      // While play goes on, a suspended world holds the spawn step back even after the interval is
      // over.
      if (!early && !(HubState() == GameState::Playing && world->IsSuspended)) break;
      co_await EndOfFrame();
    }
    if (!currentPlayer_) co_return;
    if (category == MapCategory::Main) {
      SpawnOnRing();
    } else if (category == MapCategory::Challenge) {
      SpawnInStrips();
    }
    cycelDuration_ += world->BattleDuration - subCycleStartTime_;
    // One fixed step of tolerance, so that a cycle that is all but over does not run for a whole
    // further interval.
    if (cycelDuration_ + Time::kFixedStep >= secondPerCycle_) {
      ++cycleCount_;
      Log::Info("spawn ==> cycle {}:{}:{} sub:{} count:{}:{}", cycleCount_, cycelDuration_, secondPerCycle_,
                secondPerSubCycle_, enemyCount_, world->BattleDuration);
      cycelDuration_ = 0;
      const int rowCount = static_cast<int>(GameDataManager->SpawnInfos.size());
      // With 3 rows, cycles 1 and 2 load rows 1 and 2, and loading the last also clears the field.
      // From cycle 3 on, row 2 stays loaded and only spawnBoss_ is cleared, so its boss can come
      // again each cycle.
      if (cycleCount_ < rowCount) {
        LoadRow(cycleCount_, hyper ? &*hyper : nullptr);
        if (cycleCount_ == rowCount - 1) ClearTheField();
      } else {
        spawnBoss_ = false;
      }
      world->LevelSpawnCount = std::min(cycleCount_, rowCount);
    }
  }
  placeEnemiesSpawner_.Stop();
}

void EnemySpawner::ClearTheField() {
  for (int key : BatchPool<Agent>::Keys()) {
    Ref<Agent> actor = BatchPool<Agent>::Get(key);
    if (actor && actor->IsAliving() && actor->IsEnemy()) actor->ForceDestroy();
  }
  // Queued enemies were chosen before the field was cleared and must not appear on it afterwards.
  waitoSpawnQueue_.clear();
}

void EnemySpawner::SpawnBoss(const Vector3& position, const Quaternion& rotation) {
  if (bossId_ < 1 || spawnBoss_) return;
  // Set before the spawn, so a boss that cannot be made is not tried again until spawnBoss_ is
  // cleared.
  spawnBoss_ = true;
  if (Ref<Agent> boss = AddEnemyToWorld(bossId_, position, rotation)) boss->IsBoss = true;
}

void EnemySpawner::SpawnOnRing() {
  Ref<GameWorld> world = GameWorld::Instance();
  const Vector3 center = currentPlayer_->Object().Position();
  const int living = static_cast<int>(world->currentEnemies.size());
  if (!enemyIds_.empty() && living < enemyCount_) {
    // Queued enemies count as present. With 30 wanted, 12 living and 5 queued, 13 are added; a
    // result below 1 adds none.
    const int n = enemyCount_ - living - QueuedCount();
    for (int i = 0; i < n; ++i) {
      const Vector3 d = FlatDirection();
      const int id =
          enemyIds_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemyIds_.size())))];
      AddEnemyToWorldQueue(id, center + d * dist_, Quaternion(1, 0, 0, 0));
    }
  }
  if (bossId_ >= 1 && !spawnBoss_) SpawnBoss(center + FlatDirection() * dist_ * 0.5f, Quaternion(1, 0, 0, 0));
}

// Fills the ground just outside the view as the player walks. enemyCount_ plays no part: free
// cells and kStripChance limit the strips.
void EnemySpawner::SpawnInStrips() {
  Ref<GameWorld> world = GameWorld::Instance();
  const Quaternion rot = Euler(Vector3(kChallengePitch, 0, 0));
  const Vector3 feet = currentPlayer_->FeetPosition();
  const Vector3 move = feet - lastPlayerPosition_;
  // lastPlayerPosition_ moves only inside this branch, so slow steps add up until they pass 0.5.
  // FillStrip picks from enemyIds_ and relies on this check for it not being empty.
  if (!enemyIds_.empty() && glm::length(move) > kStripStepDistance) {
    if (IsLandscape() != isLandscape_) {
      isLandscape_ = IsLandscape();
      UpdateCameraFrustumCorners();
    }
    lastPlayerPosition_ = feet;
    // A forced destroy changes the map; the walk goes over a copy.
    const std::map<int, Ref<Agent>> enemies = world->currentEnemies;
    for (const auto& [id, enemy] : enemies) {
      if (enemy && enemy->IsAliving() &&
          glm::distance(enemy->FeetPosition(), feet) >= StaticDatas->PlayerVisibleRadius) {
        enemy->ForceDestroy();
      }
    }
    const auto& e = edgeVectors_;
    {
      const bool left = move.x < 0;
      const Vector3 a = left ? e[0] : e[3];
      const Vector3 b = left ? e[1] : e[2];
      // With the default left edge, b - a is about 11.4 long, giving 12 + 2 = 14 rows; a move of
      // 0.6 gives 1 + 1 = 2 columns.
      FillStrip(a, b, Vector3(left ? -1.f : 1.f, 0, 0), static_cast<int>(std::ceil(glm::length(b - a))) + 2,
                static_cast<int>(std::ceil(glm::length(move))) + 1, feet);
    }
    {
      const bool back = move.z < 0;
      const Vector3 a = back ? e[0] : e[1];
      const Vector3 b = back ? e[3] : e[2];
      FillStrip(a, b, Vector3(0, 0, back ? -1.f : 1.f), static_cast<int>(std::ceil(glm::length(b - a))) + 1,
                static_cast<int>(std::ceil(std::abs(move.z))) + 2, feet);
    }
  }
  if (bossId_ >= 1 && !spawnBoss_) SpawnBoss(currentPlayer_->Object().Position(), rot);
}

// Lays rows of points along the edge from a to b, in columns that start 2 units outside it and go
// outward.
void EnemySpawner::FillStrip(const Vector3& a, const Vector3& b, const Vector3& outward, int rows,
                             int columns, const Vector3& feet) {
  const Quaternion rot = Euler(Vector3(kChallengePitch, 0, 0));
  const Vector3 u = Normalized(b - a);
  for (int i = 0; i < columns; ++i) {
    const Vector3 p = a + feet + outward * static_cast<float>(i + 2);
    // One step back, because the row loop advances before it uses the point. With p at (8.3, 0,
    // 5.6) and u (0, 0, -1), s is (8.3, 0, 6.6), point starts at (8, 0, 6) and the first row is
    // (8, 0, 5).
    const Vector3 s = p - u;
    Vector3 point(std::floor(s.x), s.y, std::floor(s.z));
    for (int row = 0; row < rows; ++row) {
      point += u;
      if (Random::Range(0.f, 1.f) > kStripChance) continue;
      const int key = GetPlaceHolderKey(point);
      if (placeholders_.contains(key)) continue;
      // Taken as soon as it is queued, so that the other strip of the same step cannot queue a
      // second enemy there.
      placeholders_.insert(key);
      const int id =
          enemyIds_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemyIds_.size())))];
      AddEnemyToWorldQueue(id, point, rot);
    }
  }
}

Routine EnemySpawner::SpawnPlaceEnemies() {
  // At least 1, since count is divided by it below.
  const int perFrame = std::max(1, StaticDatas->SpawnEnemyPerWaiter);
  while (HubState() == GameState::Playing) {
    int count = 0;
    while (!waitoSpawnQueue_.empty()) {
      const EnemySpawnQueueInfo next = waitoSpawnQueue_.front();
      waitoSpawnQueue_.pop_front();
      AddEnemyToWorld(next.ActorName, next.Position, next.Rotation);
      // With 3 per frame, 7 queued enemies take three frames. The queue is tested again after each
      // wait, as ClearTheField may have emptied it.
      if (++count % perFrame == 0) {
        count = 0;
        co_await EndOfFrame();
      }
    }
    co_await EndOfFrame();
  }
}

}  // namespace drevomil
