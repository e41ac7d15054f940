/// The battle driver: sets a battle up on a map, runs the hero's frame, drops and rewards, hears the actors'
/// deaths, revives the hero and tears the battle down. One component for the whole run, reached through
/// `GameWorld::Instance()`; other classes read its state directly.
///
/// Defined over several files: lifecycle, hero frame, drops, rewards.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/PropBase.h"
#include "data/records/MapRecords.h"
#include "data/records/RewardInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class Camera;
class Cam_Follow;
class EnemySpawner;
class Renderer;
class Unit;

/// How often a reward was shown and chosen in one battle.
struct StatisticsBattleRewardSelectedInfo {
  int Id = 0;
  int ShowTimes = 0;
  int ChooseTimes = 0;
  int VideoTimes = 0;
  int ReplacedTimes = 0;
};
enum class StatisticsParmType { ShowTimes, SelectedTimes, ADSelectedTimes, ReplaceTimes };

/// A pick-up waiting to be made.
struct GameDropInfo {
  Vector3 Position{0};
  PropInfo Info;
  bool HaveTip = false;
  Ref<IPropMaster> Master;
};

class GameWorld : public Component {
 public:
  static void Describe(Schema& schema);
  /// None before the driver is made.
  static Ref<GameWorld> Instance();
  /// A driver exists and the hub is in a battle state.
  static bool IsRunning();

  // Lifecycle.
  /// Records the soul for the next battle; none takes the last battle's, else the first activated one.
  void NewPlay(const WeaponInfo* soulInfo);
  /// Sets the battle up. A map whose camera rig, ground or wave table is missing is refused with an error
  /// in the log before anything changes, and the answer is false.
  bool Play(const BigMapInfo& bigMapInfo, const MapHyper* hyper, bool isRestore = false);
  void StartBattle();
  void StopBattle();
  void OnActorDied(Ref<Agent> actor, bool fromDestroy);
  void OnBuffRelive(float health, float delay);
  void ContinueGame();
  void OnExitBattle();
  void OnUnitSpawned(Ref<Unit> unit);
  void OnUnitDespawned(Ref<Unit> unit);
  void OnNextWaveSpawn(bool isStart);
  Ref<Camera> MainCamera();
  bool IsLevelSpawnFinsihed() const;
  int LevelUserLevel() const;

  // Hero frame.
  Ref<SceneObject> SpawnEffect(std::string_view path, const Vector3& position, const Quaternion& rotation,
                               float life);
  Ref<SceneObject> SpawnEffect(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               float life);
  void SpawnHitNumber(Ref<Agent> agent, const Vector3& hitPoint, int damage);
  bool IsInView(const Vector3& worldPos, Vector3& viewPos);

  // Drops.
  void DropEnemyProp(Ref<Agent> enemy);
  void DropUnitProp(Ref<Unit> unit);
  void DropPropToWorld(const Vector3& position, const PropInfo& info, bool tip, Ref<IPropMaster> master);
  Ref<PropHandler> DoDropProp(const Vector3& position, const PropInfo& info, bool tip,
                              Ref<IPropMaster> master);
  void DoPlayerPick(float radius, PropAction action);
  void OnPlayerPicked(Ref<PropBase> prop);
  void DoPlayerFreeze(float radius, float duration);
  void DoPlayerDamage(float radius, float damage, bool isDrop);

  // Rewards.
  std::vector<RewardInfo> GetBattleRewards(int& rewardWeaponCount);
  std::vector<RewardInfo> GetChestRewards(const PropInfo& chest);
  void DoGameReward(const RewardInfo& reward);
  void DoGameReward(const std::vector<RewardInfo>& rewards);
  void StatisticsLevelUpReward(StatisticsParmType parmType, int id);
  void StatisticsAreaClearReward(StatisticsParmType parmType, int id);
  void StatisticsAllGunReward(StatisticsParmType parmType, int id);

  // State read by the rest of the battle.
  std::map<int, Ref<Agent>> currentEnemies;
  std::map<int, Ref<Agent>> currentFriends;
  std::map<int, Ref<Agent>> PlayerDrones;
  Ref<Agent> CurrentPlayer;
  Vector3 TouchJoystickDir{0};
  bool IsHoldFiring = false;
  std::optional<drevomil::BigMapInfo> BigMapInfo;
  std::optional<MapHyper> Hyper;
  bool IsTrainingMode = false;
  std::optional<WeaponInfo> CurrentSoulInfo;
  Vector3 BattleEulerAngles{0};
  Ref<SceneObject> CameraBase;
  Ref<drevomil::Cam_Follow> Cam_Follow;
  int LevelKillEnemyCount = 0;
  int LevelSpawnCount = 0;
  int LevelRewardCoinCount = 0;
  Ref<SceneObject> enemySpawnerObject;
  Ref<EnemySpawner> enemySpawner;
  bool IsSuspended = false;
  std::map<int, StatisticsBattleRewardSelectedInfo> LevelUpRewardStatisticsInfoDic;
  std::map<int, StatisticsBattleRewardSelectedInfo> AreaClearRewardStatisticsInfoDic;
  std::map<int, StatisticsBattleRewardSelectedInfo> AllGunRewardStatisticsInfoDic;
  bool IsBattleStarted = false;
  std::vector<PropInfo> Chests;
  bool IsUsingSuperFire = false;
  std::optional<SuperFireData> CurrentSuperFire;
  int ReliveTimes = 0;
  int CoinCost = 0;
  int TroopCount = 0;
  float BattleDuration = 0;
  /// Renderers that a camera cull may switch off; the display's cull button turns them back on.
  std::vector<Ref<Renderer>> Renderers;
  float GameTime = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SpawnPlayer(const Vector3& position, const Quaternion& rotation);
  Routine DelayBuffRelive(float health, float delay);
  void HeroFrame(Agent& hero);
  void MoveHero(Agent& hero);
  void Regenerate(Agent& hero);
  void ContactDamage(Agent& hero);
  void WorkDropQueue();
  /// Whether enough experience pick-ups lie around the hero that new experience goes into the storage.
  bool IsExpStorageFull();
  void CleanupAgents();
  /// The live actors or pick-ups around the hero, or all of them for a radius of 0 or less.
  std::vector<Ref<Agent>> EnemiesAroundHero(float radius);

  Ref<Camera> mainCamera_;
  /// The map's ground, which goes with the battle.
  Ref<SceneObject> ground_;
  std::vector<GameDropInfo> gameDropInfos_;
  Ref<PropHandler> expStorageProp_;
  /// The storage's pool life when it was made, so that its next life is not taken for it.
  int expStorageLife_ = 0;
  /// Engine seconds.
  float lastExpStorageCheckTime_ = -1e9f;
  int enemyTotalDropPropRarity_ = 0;
  float lastRecoverHPTime_ = 0;
  float lastRecoverHP_ = 0;
  float addBattleTimeInterval_ = 5;
  float lastAddBattleTimeTime_ = 0;
  RoutineHandle reliveRoutine_;
  bool playStarted_ = false;
  /// Counts battles, so that a delayed task can tell that its battle is over.
  int battleSerial_ = 0;

 public:
  /// Which battle is running; a task made in one battle does nothing in another.
  int BattleSerial() const { return battleSerial_; }
  bool IsPlayStarted() const { return playStarted_; }
  Ref<PropHandler> ExpStorageProp() const { return expStorageProp_; }
  int PendingDropCount() const { return static_cast<int>(gameDropInfos_.size()); }
};

}  // namespace drevomil
