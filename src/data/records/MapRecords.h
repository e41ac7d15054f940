/// The records of maps and their difficulty levels, of a map's wave table, of pick-ups and of super fire,
/// and the two small records that fixed enemies carry.
#pragma once

#include <string>
#include <vector>

#include "data/records/TroopInfo.h"
#include "engine/math/Math.h"

namespace drevomil {

enum class MapCategory { Main, Challenge };

/// One difficulty level of a map: the factors of a battle on it.
struct MapHyper {
  static void Describe(TableFields<MapHyper>& fields);

  bool IsUnlocked = false;
  int TimeLimit = 0;
  int ClockSpeed = 0;
  float PlayerPxSpeed = 0;
  float EnemySpeed = 0;
  float GoldMultiplier = 0;
  int EnemyHealth = 0;
  int LuckBonus = 0;
  float EnemyMinimumMul = 0;
  std::string UnlockDesc;
};

struct BigMapInfo {
  static void Describe(TableFields<BigMapInfo>& fields);

  /// `CNShowName` in Chinese, even when it is empty.
  const std::string& Name() const;
  /// The level counted from 1; none for 0 or a level beyond the list.
  const MapHyper* Hyper(int level) const;
  /// Takes over the scene and unlock settings of `origin`; the identity, names and waves stay.
  void CloneBigMap(const BigMapInfo& origin);

  int Id = 0;
  std::string MapIconPath;
  std::string ShowName;
  std::string CNShowName;
  int ChangeAreaWaveCount = 0;
  std::string SceneName;
  std::string SceneAnchorPath;
  float SceneDefaultAngle = 0;
  std::string SceneCameraPath;
  int UnlockLevel = 0;
  std::string UnlockDesc;
  bool Infinity = false;
  float CullDistance = 0;
  MapCategory Category = MapCategory::Main;
  int TeamSize = 0;
  float StrongholdDuration = 0;
  Vector3 CameraPosition{0, 0, 0};
  Vector3 SceneSize{0, 0, 0};
  /// The first names the ground template, under "Grounds/".
  std::vector<std::string> ScenePrefabs;
  /// The wave table, under "Datas/".
  std::string SpawnInfoName;
  std::vector<MapHyper> Hypers;
};

/// One row of a map's wave table.
struct SpawnInfo {
  static void Describe(TableFields<SpawnInfo>& fields);

  int Idx = 0;
  int Amount = 0;
  int Interval = 0;  ///< Milliseconds.
  int Duration = 0;  ///< Milliseconds.
  std::vector<int> ActorIds;
  /// 0 or less for none.
  int Boss = 0;
  float EventProb = 0;
  int EventId = 0;
  int EventCount = 1;
};

enum class PropAction { All = -1, EXP, Coin, Luck, Magnet, Freeze, Damage, CoinPower, HP, Chest };

/// A kind of pick-up.
struct PropInfo {
  static void Describe(TableFields<PropInfo>& fields);

  /// A plain copy, with a list of its own.
  PropInfo Clone() const { return *this; }
  /// The experience that a pick-up fixed at its drop holds: 0 unless it is such an EXP pick-up. With two
  /// parameters it grows with the battle's wave counter.
  int GetResult(int levelSpawnCount) const;

  int Id = 0;
  std::string Name;
  std::string Desc;
  PropAction Action = PropAction::EXP;
  /// What the action takes; amounts that raise a stat are in ten-thousandths.
  std::vector<int> Params;
  /// Weight in the draw of breakable scenery; only positive weights take part.
  int Rarity = 0;
  /// The template, under "Props/".
  std::string Prefab;
  bool IsResultAtDrop = false;
};

enum class SuperFireType { Thunderbolt, IceStorm, Meteorite };

struct SuperFireData {
  static void Describe(TableFields<SuperFireData>& fields);

  int Id = 0;
  SuperFireType Type = SuperFireType::Thunderbolt;
  std::string Name;
  std::string Desc;
  std::string IconPath;
  std::string TrailerPath;
  drevomil::CostType CostType = CostType::Coin;
  int CostCount = 0;
  int Attack = 0;
  float Radius = 0;
  int UnlockLevel = 0;
  std::string Effect;
};

struct AIConfig {
  static void Describe(TableFields<AIConfig>& fields);

  std::vector<std::string> BTNames;
  std::vector<std::string> FSMNames;
};

/// An enemy placed at a scene anchor.
struct AssignEnemyAnchor {
  static void Describe(TableFields<AssignEnemyAnchor>& fields);

  int ActorId = 0;
  int AnchorId = 0;
  drevomil::AIConfig AIConfig;
  std::string BossAreaName;
  std::string BossShowPrefabPath;
};

}  // namespace drevomil
