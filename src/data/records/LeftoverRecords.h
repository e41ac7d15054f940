/// Records that the tables may carry but that nothing in the game reads. They keep their shape, so that a
/// row holding them still parses, and some are the elements of collections that the data holders declare.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/MapRecords.h"
#include "data/records/RewardInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drevomil {

enum class ScopeMode { None, Zoom, Lock, Scope };
// The combined entries are values of their own, not bit flags. Level is 1 and Coin is 3, and
// or-ing them gives 3, which is Coin again, while LevelAndCoin is 4.
enum class UnlockType {
  Unlocked,
  Level,
  Diamond,
  Coin,
  LevelAndCoin,
  LevelAndDiamond,
  SpinWheel,
  LevelAndVideo
};
// Propeller is pinned to 7 while Bomb is 2, so 3 to 6 have no name. Code that loops over the
// values or indexes an array by them must allow for the gap.
enum class EnemyType { Normal, Fly, Bomb, Propeller = 7 };
enum class DropType { None, Coin, Diamond, HP, EXP };
enum class SummonType { Actor, Prop };
enum class TalentType { Training, Study };
// Numbers do not carry over between the enums here: Diamond is 2 and Coin 1 in both this and
// DropType, but 3 is MaxHpPercent here and HP there, and UnlockType has Coin at 3.
enum class CurrencyType { Free, Coin, Diamond, MaxHpPercent, Energy };
enum class UnitType { Default, Door, Trigger };
// Numbered from 0 (AtOnce) to 17 (OnBulletExplode) by position alone; append new events at the end
// to keep the existing numbers.
enum class BuffTriggerEvent {
  AtOnce,
  Attach,
  OnHit,
  OnThrowItemExplode,
  OtherBuffTrigger,
  OnFirstBulletHit,
  OnHitOtherWithoutTroop,
  OnKillOther,
  OnBeHit,
  OnHitOther,
  OnDead,
  OnRelive,
  BeBigHeadOnSpawn,
  OnExitPlayerBigHead,
  BeActorScaleOnSpawn,
  OnExitPlayerActorScale,
  OnWaveClear,
  OnBulletExplode
};
// No entry has an explicit value, so position decides the number: None is 0, Damage is 1 and
// TempTroop is 88. Removing or inserting an entry renumbers all that follow, which matters
// wherever a buff type is kept as a number.
enum class BuffType {
  None,
  Damage,
  DamageFactor,
  Attack,
  MoveSpeed,
  AttackSpeed,
  ReloadSpeed,
  InstantReloading,
  CurrentHp,
  MaxHP,
  RecoverHP,
  FirstBullet,
  LastBullet,
  Protect,
  TrackAnother,
  Boom,
  BoomUseDamage,
  Split,
  SpeedSlow,
  Through,
  TimeSlow,
  OneShotKill,
  Overdraft,
  Drone,
  FillUpGrenade,
  AttachBuff,
  TriggerBuff,
  AddCanAddToOtherBuff,
  AddCanAddToOtherBuffIncludeMirroe,
  DefaultAttack,
  DefaultHp,
  DefaultAmmo,
  RecoverHpOnLevelup,
  MiddleTroopMaster,
  LightTroopMaster,
  HeavyTroopMaster,
  DamageReduction,
  Bombarded,
  Advantage,
  TalentTimeIsMoney,
  Charm,
  Greed,
  Key,
  PowerSupply,
  CritPower,
  KillRecoverHP,
  RecoverHpFactor,
  ThreeStarSkillAppearFactor,
  BattleCoinFactor,
  DefaultDrone,
  AttackFactorBySelfHp,
  CoverToFireSpeed,
  StudyThrowPropCount,
  StudyFillUpThrowProp,
  StudyAttachBuff,
  AUTOFire,
  DOT,
  Sleep,
  Stun,
  PlayerMirror,
  HOT,
  Summon,
  DroneDouble,
  DroneDoubleAttack,
  DroneFastCD,
  OtherBuffProbFactor,
  Fear,
  Frozen,
  AdditionalThrowMax,
  AdditionalBuffDuration,
  AdditionalBuffDurationSpecial,
  DamageOverflowFactor,
  AttackFactor,
  HpIgnoreMax,
  OneHitKillTriggerOther,
  HideMesh,
  Transparent,
  Blind,
  Relive,
  ExplosionDamageReduction,
  Invincible,
  SlaveLifeFactor,
  BigHead,
  BeBigHead,
  ActorScale,
  BeActorScale,
  CoinFactor,
  MagazineSize,
  TempTroop
};

// A fresh record has -1 in AssignFactor and EnemyMaxCount, so an untouched value differs from an
// explicit 0. The other two start at 0, where that difference cannot be seen.
struct OverrideProbInfo {
  static void Describe(TableFields<OverrideProbInfo>& fields);
  float MultiplyFactor = 0;
  float PlusFactor = 0;
  float AssignFactor = -1;
  int EnemyMaxCount = -1;
};

struct InterveneReward {
  static void Describe(TableFields<InterveneReward>& fields);
  // The namespace is needed since the member hides the enum of the same name. The empty braces set
  // the value to zero; without them the enum would be indeterminate in a default-initialized
  // record.
  drevomil::RewardType RewardType{};
  int RewardId = 0;
  float InterveneMultiplyFactor = 0;
  float IntervenePlusFactor = 0;
  float InterveneAssignFactor = -1;
  int EnemyMaxCount = -1;
};

struct QAndAEventInfo {
  static void Describe(TableFields<QAndAEventInfo>& fields);
  int Id = 0;
  std::string Name;
  std::string Desc;
  std::string DescYes;
  std::string DescNo;
  int ItemIdYes = 0;
  int ItemIdNo = 0;
  float HpChangePercentYes = 0;
  float HpChangePercentNo = 0;
  int AmmoChangeYes = 0;
  int AmmoChangeNo = 0;
};

// Prob starts at 0 here, but at 1 in BuffData, so the two records have opposite defaults for a
// field of the same name.
struct RescueInfo {
  static void Describe(TableFields<RescueInfo>& fields);
  int Id = 0;
  int ActorId = 0;
  std::string Name;
  std::string Desc;
  bool IsDescPercent = false;
  std::string IconPath;
  std::string BattleFunction;
  int FightWaveCount = 0;
  int NumberPerLevel = 0;
  int MaxLevel = 0;
  int BuffId = 0;
  float Prob = 0;
  int CollectionBuffId = 0;
  std::vector<drevomil::BuffParameterInjectionInfo> BuffInjections;
  // Stays empty until a reward is set, which keeps "no reward" apart from a RewardInfo holding
  // only its defaults.
  std::optional<RewardInfo> MaxLevelReward;
};

struct ScopeInfo {
  static void Describe(TableFields<ScopeInfo>& fields);
  float Fov = 0;
  Vector3 AimOffset{0, 0, 0};
  // Zero-initialized to ScopeMode::None.
  drevomil::ScopeMode Mode{};
  float ShakeForce = 0;
  float LockSpeed = 0;
};

struct SlotUnlockInfo {
  static void Describe(TableFields<SlotUnlockInfo>& fields);
  drevomil::UnlockType UnlockType{};
  int UnlockLevel = 0;
  int UnlockCoin = 0;
};

// EnemyType begins as Normal, its zero value, so a default cannot be told from a chosen Normal.
// Both id lists begin empty.
struct SpecialEnemySpawnInfo {
  static void Describe(TableFields<SpecialEnemySpawnInfo>& fields);
  drevomil::EnemyType EnemyType{};
  std::vector<int> CanUseActorIds;
  std::vector<std::string> CanUseAnchorIds;
  bool IsSingleInWave = false;
};

// Min and Max both start at 0, and nothing in the type keeps Min at or below Max.
struct ActorRollInfo {
  static void Describe(TableFields<ActorRollInfo>& fields);
  drevomil::EnemyType Type{};
  int StartLV = 0;
  int Step = 0;
  float Factor = 0;
  float Min = 0;
  float Max = 0;
  bool IsBoss = false;
};

struct DropInfo {
  static void Describe(TableFields<DropInfo>& fields);
  drevomil::DropType Type{};
  int RewardCount = 0;
  std::string PrefabPath;
  float Life = 0;
  bool IsHeadKill = false;
};

struct BattleDropInfo {
  static void Describe(TableFields<BattleDropInfo>& fields);
  float BaseRate = 0;
  float WaveGrow = 0;
  float SceneGrow = 0;
  int MaxCount = 0;
  float GrowWidth = 0;
};

// Every collection starts empty, and the record does not tie TotalEnemyCount to the sizes of the
// lists.
struct EnemySpawnInfo {
  static void Describe(TableFields<EnemySpawnInfo>& fields);
  float Delay = 0;
  int PresetTriggerId = 0;
  int WaitTriggerId = 0;
  int TotalEnemyCount = 0;
  std::vector<drevomil::AssignEnemyAnchor> FixedPresetEnemys;
  std::vector<drevomil::AssignEnemyAnchor> FixedReserveEnemys;
  std::vector<std::vector<drevomil::AssignEnemyAnchor>> AssignEnemyAnchors;
  // As a std::map, this holds at most one float per int key and iterates in ascending key order.
  // Nothing here makes the values add up to 1; the same goes for EnemyProbDic.
  std::map<int, float> PresetEnemyProbDic;
  std::map<int, float> EnemyProbDic;
  std::vector<int> OpenDoorIds;
  bool IsBossWave = false;
};

// AffectPercent, SummonForceFactor and Prob start at 1 while the remaining numbers start at 0.
// Dropping those initializers would leave the floats indeterminate, and changing them to 0 would
// alter every record that does not set them.
struct BuffData {
  static void Describe(TableFields<BuffData>& fields);
  int Id = 0;
  std::string Name;
  std::string Desc;
  std::vector<drevomil::BuffTriggerEvent> TriggerEvents;
  drevomil::BuffType AffectType{};
  int AffectValue = 0;
  float AffectPercent = 1;
  float SummonRadius = 0;
  float SummonForceFactor = 1;
  drevomil::BuffType ReferenceType{};
  float Interval = 0;
  float Duration = 0;
  float Prob = 1;
  std::vector<std::string> EffectPaths;
  std::vector<std::string> ExitEffectPaths;
  std::vector<int> UIEffectIndexs;
  std::vector<int> AdditionalBuffIds;
  std::vector<int> AttachBuffIds;
  std::vector<drevomil::BuffTriggerEvent> ExitEvents;
  drevomil::SummonType SummonType{};
  std::string SummonPropPath;
  bool CyclePassiveBuff = false;
  bool DespawnSlaveOnExitSummonBuff = false;
  bool DontChangeTarget = false;
  std::string Icon;
  bool IgnoreBoss = false;
};

// TalentType starts as Training, which is a real kind and not a "none" value, whereas BuffType
// starts as None.
struct TalentInfo {
  static void Describe(TableFields<TalentInfo>& fields);
  drevomil::TalentType TalentType{};
  int Id = 0;
  std::string Name;
  std::string Desc;
  std::string DescNoAdd;
  std::string Icon;
  drevomil::BuffType BuffType{};
  int Count = 0;
  float GrowPercent = 0;
  int MaxLevel = 0;
  int UnLockLevel = 0;
};

// LV is an ordinary field: nothing here links it to the position of the record in a list, or makes
// it unique.
struct TroopLevelInfo {
  static void Describe(TableFields<TroopLevelInfo>& fields);
  int LV = 0;
  float Reload = 0;
  int ExitReloadAmmo = 0;
  int Ammo = 0;
  int Attack = 0;
  int Coins = 0;
  int Diamond = 0;
  int BulletCount = 0;
  float BulletScale = 0;
  float BulletBuffProb = 0;
  float BulletExplodeProb = 0;
  float BulletExplodeRadius = 0;
  float BulletTraceProb = 0;
  int BulletTraceMaxTimes = 0;
  int LaserCount = 0;
  float LaserRadius = 0;
  float PlasmaProb = 0;
  float PlasmaRadius = 0;
  int PenetrateCount = 0;
  float PenetrateRadius = 0;
  float AdsorptionStrength = 0;
  float AdsorptionRadius = 0;
  float AdsorptionDuration = 0;
};

// Declared ahead of TroopFormation, whose vector holds these by value.
struct TroopPlaceInfo {
  static void Describe(TableFields<TroopPlaceInfo>& fields);
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};
  int TroopId = 0;
};

struct TroopFormation {
  static void Describe(TableFields<TroopFormation>& fields);
  std::vector<drevomil::TroopPlaceInfo> PlaceInfos;
};

struct TroopStatus {
  static void Describe(TableFields<TroopStatus>& fields);
  int TroopId = 0;
  int LoadedBulletsLeft = 0;
};

// A default cost is Free with both amounts at 0. Count and Percent are independent fields, so
// setting one leaves the other as it was.
struct CostInfo {
  static void Describe(TableFields<CostInfo>& fields);
  drevomil::CurrencyType Type{};
  int Count = 0;
  float Percent = 0;
};

// CloseByTrigger is a number and CloseByAreaClear a flag; both can be set at once, as the type
// does not make them exclusive.
struct UnitInfo {
  static void Describe(TableFields<UnitInfo>& fields);
  int Id = 0;
  drevomil::UnitType Type{};
  int AnchorId = 0;
  std::string ObstaclePath;
  int CloseByTrigger = 0;
  bool CloseByAreaClear = false;
};

struct ColorInfo {
  static void Describe(TableFields<ColorInfo>& fields);
  // Has no initializer here, so its starting value is whatever the default construction of Color
  // gives.
  Color ColorValue;
};

}  // namespace drevomil
