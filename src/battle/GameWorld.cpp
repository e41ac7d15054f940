// The battle driver's lifecycle: choosing the soul, setting up, starting, deaths, revivals and leaving.
#include "battle/GameWorld.h"

#include <algorithm>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/BattleManager.h"
#include "battle/BattlePort.h"
#include "battle/EnemySpawner.h"
#include "battle/MapGenerator.h"
#include "battle/Unit.h"
#include "combat/Bullet.h"
#include "combat/Cam_Follow.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "core/GameHelper.h"
#include "core/GamePoolManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/TimerDelay.h"
#include "core/audio/AudioManager.h"
#include "core/batch/BatchBehaviourManager.h"
#include "core/batch/BatchPool.h"
#include "core/scene/SceneObjectUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/TableReading.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

struct Driver {
  Ref<GameWorld> instance;
};
constexpr PerRun<Driver> driver;

inline constexpr char kDefaultCameraPath[] = "ScenePrefabs/SceneCamera";
inline constexpr char kGroundPath[] = "Grounds/";
inline constexpr char kDataPath[] = "Datas/";
inline constexpr float kStatReliveShare = 0.5f;
inline constexpr float kStatReliveDelay = 1;
inline constexpr float kPaidReliveDelay = 0.1f;

// A map without its own SceneCameraPath falls back to the default rig, and Play uses the same
// answer for the lookup and for the error text.
std::string CameraPathOf(const BigMapInfo& map) {
  return map.SceneCameraPath.empty() ? std::string(kDefaultCameraPath) : map.SceneCameraPath;
}

// The order of ActivedDefaultWeaponIds decides, not the order of SoulInfoDict: the outer loop
// takes the activated ids one by one and returns the first soul whose addEvolvedWeapon equals the
// id. An id without such a soul is passed over, and null means that no id matched. The result
// points into the game data, which is why NewPlay clones it.
const WeaponInfo* FirstActivatedSoul() {
  for (int weaponId : UserData->ActivedDefaultWeaponIds) {
    for (const auto& [id, soul] : GameDataManager->SoulInfoDict) {
      if (soul->addEvolvedWeapon == weaponId) return soul;
    }
  }
  return nullptr;
}

// Returned by value, so a caller can equip weapons while looping over the ids. A hero without a
// soul, or a soul without weapon ids, gives an empty list.
std::vector<int> SoulWeaponIds(const Agent& hero) {
  return hero.SoulInfo ? hero.SoulInfo->WeaponIds.value_or(std::vector<int>()) : std::vector<int>();
}

}  // namespace

void GameWorld::Describe(Schema&) {}

Ref<GameWorld> GameWorld::Instance() { return driver.Exists() ? driver->instance : nullptr; }

// Lost still counts as running, because the hero can be revived from there and DelayBuffRelive
// then sets the state back to Playing.
bool GameWorld::IsRunning() {
  if (!Instance() || !BattlePort.IsWired()) return false;
  const GameState state = BattlePort->State();
  return state == GameState::Playing || state == GameState::LevelUp || state == GameState::Lost;
}

void GameWorld::Awake() {
  driver->instance = this;
  BattleManager::Current().OnAwake();
}

void GameWorld::Start() {
  if (!GamePoolManager::instance->IsStarted()) GamePoolManager::instance->Initial();
}

void GameWorld::OnDestroy() {
  CleanupAgents();
  BattleManager::Current().OnDestroy();
  GamePoolManager::instance->Release();
  playStarted_ = false;
  // Raising the serial turns a task that still holds the old number, such as the level check
  // queued in Play, into a no-op.
  ++battleSerial_;
}

// CurrentSoulInfo is kept between battles: a given soul replaces it, null leaves it alone, and the
// first activated soul is looked up when nothing is held yet. It can still end up empty, in which
// case SpawnPlayer passes a null soul to the hero's Init.
void GameWorld::NewPlay(const WeaponInfo* soulInfo) {
  if (BattlePort.IsWired()) BattlePort->ClearUpdateUserLevel();
  if (soulInfo) {
    CurrentSoulInfo = soulInfo->Clone();
  } else if (!CurrentSoulInfo) {
    if (const WeaponInfo* first = FirstActivatedSoul()) CurrentSoulInfo = first->Clone();
  }
}

bool GameWorld::Play(const drevomil::BigMapInfo& bigMapInfo, const MapHyper* hyper, bool /*isRestore*/) {
  // While a CameraBase is held it is reused, so a map's own camera path matters only when there is
  // no rig. OnExitBattle leaves the rig standing for this reason.
  const bool needsRig = !CameraBase;
  const Prefab rig = needsRig ? Prefab::Find(CameraPathOf(bigMapInfo)) : Prefab();
  const Prefab ground = bigMapInfo.ScenePrefabs.empty()
                            ? Prefab()
                            : Prefab::Find(kGroundPath + bigMapInfo.ScenePrefabs.front());
  const std::string wavePath = kDataPath + bigMapInfo.SpawnInfoName;
  const TroopInfo* troop = GameDataManager->GetTroopInfo(UserData->SelectedTroopId);
  // Later checks overwrite earlier ones, so the log names one item even if several are missing:
  // with both the ground and the wave table absent, it names the wave table.
  std::string missing;
  if (needsRig && !rig) missing = "camera rig " + CameraPathOf(bigMapInfo);
  if (!ground)
    missing = "ground " + std::string(kGroundPath) +
              (bigMapInfo.ScenePrefabs.empty() ? "" : bigMapInfo.ScenePrefabs.front());
  if (!Resources::Locate(wavePath, ".json")) missing = "wave table " + wavePath;
  if (!troop || !Prefab::Find(std::string(Texts::AvatarPath) + troop->Prefab)) missing = "hero body";
  if (!missing.empty()) {
    Log::Error("The battle on map {} cannot begin: its {} is missing", bigMapInfo.Id, missing);
    return false;
  }
  // Read before the first change of state. Should the reading throw, the serial, the hub's state
  // and the old ground are still untouched.
  std::vector<SpawnInfo> waves = GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>(wavePath);

  ++battleSerial_;
  if (BattlePort.IsWired()) BattlePort->SetState(GameState::Playing);
  BigMapInfo = bigMapInfo;
  // Copies the record, so the caller's pointer need not outlive this call.
  Hyper = hyper ? std::optional<MapHyper>(*hyper) : std::nullopt;
  BattleManager::Current().OnStart();
  ReliveTimes = 0;
  LevelUpRewardStatisticsInfoDic.clear();
  AreaClearRewardStatisticsInfoDic.clear();
  AllGunRewardStatisticsInfoDic.clear();
  IsUsingSuperFire = false;
  if (needsRig) {
    CameraBase = Instantiate(rig);
    // Forgets the camera of a former rig, so that MainCamera() searches the new one.
    mainCamera_ = nullptr;
  }
  if (ground_) drevomil::Destroy(ground_);
  Ref<SceneObject> groundObject = Instantiate(ground);
  ground_ = groundObject;
  GameDataManager->SpawnInfos = std::move(waves);
  // Searched after the new ground is made, so that dead zones belonging to it are found too.
  // Get-or-add keeps a zone that outlives a battle from receiving a second Shrink.
  for (const Ref<SceneObject>& zone : Scenes::FindAllWithTag("DeadZone"))
    SceneObjectUtils::GetOrAddComponent<Shrink>(zone);
  QuestsManager->OnEnterBattle();
  QuestsManager->OnQuestEvent(CompleteType::Map, bigMapInfo.Id, 1, false);
  QuestsManager->OnQuestEvent(CompleteType::Hard, bigMapInfo.Id,
                              BattlePort.IsWired() ? BattlePort->CurrentMapLevel() : 0, false);
  BatchBehaviourManager::Instance()->Reset();
  SpawnPlayer(Vector3(0), Quaternion(1, 0, 0, 0));
  // Must follow SpawnPlayer, because the generator is handed the object of the new hero. A ground
  // without a MapGenerator is accepted.
  if (Ref<MapGenerator> map = groundObject->GetComponent<MapGenerator>())
    map->Player = &CurrentPlayer->Object();
  if (enemySpawnerObject) drevomil::Destroy(enemySpawnerObject);
  enemySpawner = nullptr;
  enemySpawnerObject = SceneObject::Create("EnemySpawner");
  enemySpawner = SceneObjectUtils::GetOrAddComponent<EnemySpawner>(enemySpawnerObject);
  enemySpawner->Init(CurrentPlayer);
  OnNextWaveSpawn(false);
  UserData->OnEnterBattle();
  BattleDuration = 0;
  GameTime = 0;
  playStarted_ = true;
  // A soul that brings experience is levelled a moment after the battle stands.
  if (CurrentPlayer->Exp >= 1) {
    // The task fires only if the driver still stands, the battle is the same and the hero exists.
    // For example, a battle begun with serial 1 raises it to 2 on leaving, so a task holding 1
    // does nothing, even if the next battle has already started as 3.
    const int battle = battleSerial_;
    Ref<Agent> hero = CurrentPlayer;
    TimerDelay::Schedule(this, 0.1f, [hero, battle, world = Ref<GameWorld>(this)] {
      if (world && world->battleSerial_ == battle && hero) hero->CheckLevelUp(0);
    });
  }
  return true;
}

// Replaces the current hero. The troop and its prefab are used without a check here, so Play must
// have confirmed both beforehand.
void GameWorld::SpawnPlayer(const Vector3& position, const Quaternion& rotation) {
  if (CurrentPlayer) drevomil::Destroy(Ref<SceneObject>(&CurrentPlayer->Object()));
  const TroopInfo& troop = *GameDataManager->GetTroopInfo(UserData->SelectedTroopId);
  Ref<SceneObject> body =
      Instantiate(Prefab::Find(std::string(Texts::AvatarPath) + troop.Prefab), position, rotation);
  CurrentPlayer = body->GetComponent<Agent>();
  body->SetTag(GameHelper::PlayerTag);
  CurrentPlayer->GroupId = AgentUtils::GroupPlayerId;
  CurrentPlayer->Init(troop, AgentUtils::GroupPlayerId, CurrentSoulInfo ? &*CurrentSoulInfo : nullptr);
  if (GameDataManager->TalentInfos) {
    for (const WeaponInfo& talent : *GameDataManager->TalentInfos) {
      if (talent.level > 0) AgentUtils::ApplyToStats(*CurrentPlayer, talent);
    }
  }
  // Comes after Init and the talents, because a talent may change the maximum; filling up earlier
  // could leave the hero below full health.
  CurrentPlayer->Health = CurrentPlayer->MaxHealth();
  Cam_Follow = CameraBase ? CameraBase->GetComponentInChildren<drevomil::Cam_Follow>(Search::All) : nullptr;
  if (Cam_Follow) Cam_Follow->target = body;
  for (int id : SoulWeaponIds(*CurrentPlayer))
    QuestsManager->OnQuestEvent(CompleteType::DefaultWeapon, id, 1, false);
  if (BattlePort.IsWired()) BattlePort->OnPlayerEnter();
}

// Expects the hero that Play has made; without one the counters are still reset but no weapon is
// equipped. The flag is raised before the event, so a listener that runs at once already sees the
// battle as started.
void GameWorld::StartBattle() {
  LevelRewardCoinCount = 0;
  LevelKillEnemyCount = 0;
  LevelSpawnCount = 0;
  IsSuspended = false;
  Chests.clear();
  gameDropInfos_.clear();
  expStorageProp_ = nullptr;
  lastRecoverHPTime_ = 0;
  lastRecoverHP_ = 0;
  GameHelper::GameFrameCount() = 0;
  if (CurrentPlayer) {
    for (int id : SoulWeaponIds(*CurrentPlayer)) CurrentPlayer->EquipWeapon(id);
  }
  // Sum of the drop weights, kept so that DropEnemyProp can hand it to ChallengeDrop as the range
  // of its draw. It is set to zero first, since the driver outlives a battle and the sum would
  // otherwise grow.
  enemyTotalDropPropRarity_ = 0;
  for (int weight : StaticDatas->EnemyDropPropRarities) enemyTotalDropPropRarity_ += weight;
  IsBattleStarted = true;
  GameEventManager::TriggerEvent(GameEvents::BattleStart);
}

void GameWorld::StopBattle() {
  // Sent while IsBattleStarted is still true, the reverse of the order in StartBattle.
  GameEventManager::TriggerEvent(GameEvents::BattleStop);
  IsBattleStarted = false;
}

// Ignored unless a battle is set up; OnExitBattle clears playStarted_ first, so deaths reported
// during the teardown neither count nor drop anything. With fromDestroy set, an enemy leaves the
// map without a kill or a drop, and a hero's revival is not spent.
void GameWorld::OnActorDied(Ref<Agent> actor, bool fromDestroy) {
  if (!playStarted_ || !actor) return;
  if (actor->GroupId == AgentUtils::GroupEnemyId) {
    currentEnemies.erase(actor->UniqueId());
    if (!fromDestroy) {
      ++LevelKillEnemyCount;
      if (!actor->IsDroppingOff) DropEnemyProp(actor);
    }
  } else if (actor->GroupId == AgentUtils::GroupFriendId) {
    currentFriends.erase(actor->UniqueId());
    PlayerDrones.erase(actor->UniqueId());
  }
  // Spends one revival and returns before the spawner hears of the death, since the spawner opens
  // the result panel. With a maximum health of 200 the hero comes back with 100 after one second.
  if (actor->IsPlayer() && actor->StatsInfo.revivals >= 1 && !fromDestroy) {
    actor->StatsInfo.revivals -= 1;
    OnBuffRelive(actor->MaxHealth() * kStatReliveShare, kStatReliveDelay);
    return;
  }
  if (enemySpawner) enemySpawner->OnActorDied(actor, fromDestroy);
  GameEventManager::TriggerEvent(GameEvents::UpdateBattleInfo);
}

void GameWorld::OnBuffRelive(float health, float delay) {
  // The handle is kept so that OnExitBattle can stop a revival that is still waiting.
  reliveRoutine_ = StartRoutine(DelayBuffRelive(health, delay));
}

Routine GameWorld::DelayBuffRelive(float health, float delay) {
  co_await WaitRealSeconds(delay);
  // A suspended battle in the Playing state holds the revival back frame by frame. In another
  // state, such as Lost, it goes ahead despite the suspension.
  while (IsSuspended && BattlePort.IsWired() && BattlePort->State() == GameState::Playing)
    co_await EndOfFrame();
  // The hero may have been destroyed during the wait.
  if (!CurrentPlayer) co_return;
  if (BattlePort.IsWired()) {
    BattlePort->ShowBattleDisplay();
    BattlePort->InitImage();
    BattlePort->SetState(GameState::Playing);
  }
  CurrentPlayer->Relive(health);
  // Strikes the enemies around the hero right after the revival, with their drops allowed, to give
  // the hero room.
  DoPlayerDamage(StaticDatas->PlayerReliveDamageRadius, StaticDatas->PlayerReliveDamage, true);
  if (BattlePort.IsWired() && CurrentPlayer) {
    BattlePort->UpdatePlayerSlots(CurrentPlayer->slotEquips, WeaponType::Equip);
    BattlePort->UpdatePlayerSlots(CurrentPlayer->slotWeapons, WeaponType::Weapon);
  }
}

// Revives with full health. The routine waits 0.1 seconds before it looks at IsSuspended, so
// clearing the flag after starting it is early enough.
void GameWorld::ContinueGame() {
  ++ReliveTimes;
  if (CurrentPlayer) OnBuffRelive(CurrentPlayer->MaxHealth(), kPaidReliveDelay);
  IsSuspended = false;
}

// The order matters: playStarted_ falls first so that OnActorDied ignores what follows, the
// revival stops before the hero goes, and the spawner gets its ExitBattle call before its object
// is destroyed.
void GameWorld::OnExitBattle() {
  playStarted_ = false;
  ++battleSerial_;
  reliveRoutine_.Stop();
  BatchPool<PropBase>::Clear();
  BatchPool<Bullet>::Clear();
  gameDropInfos_.clear();
  expStorageProp_ = nullptr;
  Chests.clear();
  if (IsUsingSuperFire) EventDispatcher::TriggerEvent(Texts::EventRecoverSuperFireVideo);
  if (BattlePort.IsWired()) BattlePort->ClearGamePause();
  EventDispatcher::TriggerEvent(Texts::EventOnExitBattle);
  if (enemySpawner) enemySpawner->ExitBattle();
  if (enemySpawnerObject) drevomil::Destroy(enemySpawnerObject);
  enemySpawnerObject = nullptr;
  enemySpawner = nullptr;
  if (CurrentPlayer) drevomil::Destroy(Ref<SceneObject>(&CurrentPlayer->Object()));
  StopAllRoutines();
  // Bodies still dissolving have left the maps already; the registry holds them all.
  BatchPool<Agent>::Clear();
  currentEnemies.clear();
  currentFriends.clear();
  PlayerDrones.clear();
  if (ground_) drevomil::Destroy(ground_);
  ground_ = nullptr;
  BatchBehaviourManager::Instance()->Reset();
  BattleManager::Current().OnDestroy();
  GamePoolManager::instance->RecyleDespawnedObjects();
  AudioManager::CleanupAudioSources();
  UserData->OnExitBattle();
}

void GameWorld::CleanupAgents() {
  if (CurrentPlayer) drevomil::Destroy(Ref<SceneObject>(&CurrentPlayer->Object()));
  StopAllRoutines();
  for (auto* actors : {&currentEnemies, &currentFriends}) {
    // Loops over a copy, because a death reported through OnActorDied erases from the same map and
    // would invalidate the iterator.
    const std::map<int, Ref<Agent>> copy = *actors;
    for (const auto& [id, actor] : copy) {
      if (actor) actor->ForceDestroy();
    }
    actors->clear();
  }
  for (const auto& [id, drone] : PlayerDrones) {
    if (drone) drevomil::Destroy(Ref<SceneObject>(&drone->Object()));
  }
  PlayerDrones.clear();
}

// The announcement waits for the dispatcher, so the unit, the driver and the spawner are tested
// again when it runs. Despawning is passed on at once; the IsAliving test keeps a unit that died
// in between from being announced late.
void GameWorld::OnUnitSpawned(Ref<Unit> unit) {
  MainThreadDispatcher::AddTask([unit, world = Ref<GameWorld>(this)] {
    if (unit && unit->IsAliving() && world && world->enemySpawner) world->enemySpawner->OnUnitSpawned(unit);
  });
}

void GameWorld::OnUnitDespawned(Ref<Unit> unit) {
  if (enemySpawner) enemySpawner->OnUnitDespawned(unit);
}

void GameWorld::OnNextWaveSpawn(bool /*isStart*/) {
  Log::Info("OnNextWaveSpawn");
  if (BattlePort.IsWired()) BattlePort->ResetLevelCaches();
}

// Found on first use and then cached; while no camera is found, the search is repeated on the next
// call.
Ref<Camera> GameWorld::MainCamera() {
  if (!mainCamera_ && CameraBase) mainCamera_ = CameraBase->GetComponentInChildren<Camera>(Search::All);
  return mainCamera_;
}

// With 10 rows in the wave table this turns true once LevelSpawnCount reaches 10. An empty table
// counts as finished from the start.
bool GameWorld::IsLevelSpawnFinsihed() const {
  return LevelSpawnCount >= static_cast<int>(GameDataManager->SpawnInfos.size());
}

int GameWorld::LevelUserLevel() const { return CurrentPlayer ? CurrentPlayer->StatsInfo.level : 0; }

}  // namespace drevomil
