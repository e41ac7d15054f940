/// A row of the actor table: the body of the hero, of an enemy or of a boss.
#pragma once

#include <string>
#include <vector>

#include "data/records/StatsInfo.h"
#include "engine/math/Math.h"

namespace drevomil {

enum class TroopMasterType {
  Pistol,
  Rifle,
  Shotgun,
  Sniper,
  RPGLauncher,
  Minigun,
  SubmachineGun,
  GrenadeLauncher,
  Bow,
  Explosive
};
enum class CostType { Coin, Video, Energy };
/// Single bits of `TroopInfo::FeatureMask`.
enum class TroopFeatureType { TrackAnother = 1, Boom = 2, Split = 4, Through = 8 };
enum class TroopUnlockType { None, LevelAndMoney, LoginReward, Quest, LevelAndADTimes, TotalADTimes };
enum class TroopType { Medieval, Fantasy, Modern };

/// Says which parameters of a buff template an actor overrides. Tables carry it; nothing uses it.
struct BuffParameterInjectionInfo {
  static void Describe(TableFields<BuffParameterInjectionInfo>& fields);

  int StaticBuffTemplateId = 0;
  bool IsReplaceAffectValue = false;
  int ReplaceAffectValue = 0;
  bool IsReplaceAffectPercent = false;
  float ReplaceAffectPercent = 0;
  bool IsReplaceProb = false;
  float ReplaceProb = 0;
  bool IsReplaceSummonRadius = false;
  float ReplaceSummonRadius = 0;
  bool IsReplaceSummonForceFactor = false;
  float ReplaceSummonForceFactor = 0;
};

/// Where a shot leaves an actor. Tables carry it; nothing uses it.
struct BulletSpawnInfo {
  static void Describe(TableFields<BulletSpawnInfo>& fields);

  Vector3 Position{0, 0, 0};
  /// Euler degrees.
  Vector3 Angle{0, 0, 0};
};

struct TroopInfo {
  static void Describe(TableFields<TroopInfo>& fields);

  /// `Name` in either language.
  const std::string& RealName() const { return Name; }
  const std::string& RealDesc() const;
  const std::string& UnlockDescReal() const;

  int Id = 0;
  std::string Prefab;
  StatsInfo Info;
  int HP = 0;
  int Attack = 0;
  float AttackCD = 1;  ///< Seconds.
  float Speed = 0;
  float AttackRadius = 0.3f;
  int Price = 0;
  float ForceScale = 1;
  bool IsBoss = false;
  float FlightHeight = 0;
  bool UsePointAngle = true;
  bool SpawnIgnoreNav = false;
  TroopMasterType Type = TroopMasterType::Pistol;
  drevomil::CostType CostType = CostType::Coin;
  std::string Name;
  std::string CNName;
  std::string Desc;
  std::string CNDesc;
  std::string HitActorName;
  std::string HitSceneName;
  float HitActorLife = 2;  ///< Seconds, as all the lives below.
  float HitSceneLife = 2;
  std::string CrossHair;
  int LevelAttackGrow = 0;
  bool IsAimFire = true;
  bool IsScope = false;
  float BodyScale = 1;
  int SkinHolderId = 0;
  std::string HitExplodeName;
  float ExplodeRadius = 0;
  float ExplodeForce = 0;
  float HitExplodeLife = 2;
  bool ExplodeOnHit = false;
  bool ExplodeOnHitByLevelInfo = false;
  std::vector<std::vector<BulletSpawnInfo>> BulletSpawnInfos;
  bool CanTraceOther = false;
  bool TraceTarget = false;
  bool NoShowInLib = false;
  float BallisticOffset = 0;
  std::vector<int> BuffIds;
  std::vector<BuffParameterInjectionInfo> BuffInjections;
  int ThrowItemMaxCount = 0;
  /// Bits of `TroopFeatureType`; loading adds those of `Features`.
  int FeatureMask = 0;
  std::vector<TroopFeatureType> Features;
  bool IgnoreHitDamage = false;
  int SlotLimit = 0;
  std::string GrenadeIconPath;
  TroopUnlockType UnlockType = TroopUnlockType::None;
  std::string UnlockDesc;
  std::string UnlockDescCN;
  int UnlockLevel = 0;
  int Coins = 0;
  int Diamond = 0;
  int UnlockADTimes = 0;
  std::vector<int> UnlockDependIds;
  drevomil::TroopType TroopType = TroopType::Medieval;
};

}  // namespace drevomil
