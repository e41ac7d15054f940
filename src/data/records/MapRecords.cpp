/*
 * Ties the keys of the map, wave, pick-up, super fire and fixed-enemy tables to the members that
 * hold them, and answers a few questions about a loaded row. A Describe function hands TableFields
 * pairs of key and member pointer in one chain, and a nested record brings a list of its own. The
 * other functions work on the row's members and their arguments, and two of the texts' choices
 * depend on the language at the time of the call. CloneBigMap is the one function here that
 * changes a row.
 */
#include "data/records/MapRecords.h"

#include "data/GameDataManager.h"
#include "data/TableFields.h"

namespace drevomil {

void MapHyper::Describe(TableFields<MapHyper>& fields) {
  using H = MapHyper;
  fields("IsUnlocked", &H::IsUnlocked)("TimeLimit", &H::TimeLimit)("ClockSpeed", &H::ClockSpeed)(
      "PlayerPxSpeed", &H::PlayerPxSpeed)("EnemySpeed", &H::EnemySpeed)("GoldMultiplier", &H::GoldMultiplier)(
      "EnemyHealth", &H::EnemyHealth)("LuckBonus", &H::LuckBonus)("EnemyMinimumMul", &H::EnemyMinimumMul)(
      "UnlockDesc", &H::UnlockDesc);
}

void BigMapInfo::Describe(TableFields<BigMapInfo>& fields) {
  using M = BigMapInfo;
  // The order of the Hypers list carries meaning: a level has no number of its own, and Hyper()
  // takes its position as the level.
  fields("Id", &M::Id)("MapIconPath", &M::MapIconPath)("ShowName", &M::ShowName)(
      "CNShowName", &M::CNShowName)("ChangeAreaWaveCount", &M::ChangeAreaWaveCount)(
      "SceneName", &M::SceneName)("SceneAnchorPath", &M::SceneAnchorPath)(
      "SceneDefaultAngle", &M::SceneDefaultAngle)("SceneCameraPath", &M::SceneCameraPath)(
      "UnlockLevel", &M::UnlockLevel)("UnlockDesc", &M::UnlockDesc)("Infinity", &M::Infinity)(
      "CullDistance", &M::CullDistance)("Category", &M::Category)("TeamSize", &M::TeamSize)(
      "StrongholdDuration", &M::StrongholdDuration)("CameraPosition", &M::CameraPosition)(
      "SceneSize", &M::SceneSize)("ScenePrefabs", &M::ScenePrefabs)("SpawnInfoName", &M::SpawnInfoName)(
      "Hypers", &M::Hypers);
}

// Returns a reference to the member, not a copy, so it must not outlive the record.
const std::string& BigMapInfo::Name() const { return IsChinese() ? CNShowName : ShowName; }

const MapHyper* BigMapInfo::Hyper(int level) const {
  // Levels count from 1 and the vector from 0: with three entries, level 3 gives Hypers[2] and
  // level 4 gives null, as does any level on an empty list. The pointer leads into Hypers, so it
  // must not be kept across a CloneBigMap on this record, which reassigns the vector.
  return level >= 1 && level <= static_cast<int>(Hypers.size()) ? &Hypers[level - 1] : nullptr;
}

// The members are copied one by one, so a member added to BigMapInfo keeps its old value here
// until it gets a line too. Infinity, Category and StrongholdDuration also stay as they were.
void BigMapInfo::CloneBigMap(const BigMapInfo& origin) {
  ChangeAreaWaveCount = origin.ChangeAreaWaveCount;
  SceneName = origin.SceneName;
  SceneAnchorPath = origin.SceneAnchorPath;
  SceneDefaultAngle = origin.SceneDefaultAngle;
  SceneCameraPath = origin.SceneCameraPath;
  UnlockLevel = origin.UnlockLevel;
  CullDistance = origin.CullDistance;
  TeamSize = origin.TeamSize;
  CameraPosition = origin.CameraPosition;
  SceneSize = origin.SceneSize;
  ScenePrefabs = origin.ScenePrefabs;
  UnlockDesc = origin.UnlockDesc;
  // Copies the levels by value, so a later change to one map's levels does not reach the other.
  Hypers = origin.Hypers;
}

void SpawnInfo::Describe(TableFields<SpawnInfo>& fields) {
  using S = SpawnInfo;
  fields("Idx", &S::Idx)("Amount", &S::Amount)("Interval", &S::Interval)("Duration", &S::Duration)(
      "ActorIds", &S::ActorIds)("Boss", &S::Boss)("EventProb", &S::EventProb)("EventId", &S::EventId)(
      "EventCount", &S::EventCount);
}

void PropInfo::Describe(TableFields<PropInfo>& fields) {
  using P = PropInfo;
  fields("Id", &P::Id)("Name", &P::Name)("Desc", &P::Desc)("Action", &P::Action)("Params", &P::Params)(
      "Rarity", &P::Rarity)("Prefab", &P::Prefab)("IsResultAtDrop", &P::IsResultAtDrop);
}

int PropInfo::GetResult(int levelSpawnCount) const {
  // The start-up check refuses such a row without parameters, or with a zero divisor.
  if (!IsResultAtDrop || Action != PropAction::EXP || Params.empty()) return 0;
  // Any count of parameters but two makes the first a fixed amount; the second test keeps the
  // division below from a zero divisor.
  if (Params.size() != 2 || Params[1] == 0) return Params[0];
  // The counter is raised by one so that a count of 0 already pays one full amount, and the casts
  // keep the fraction for rounding up. With Params {10, 5}, counts 0 to 4 give 10, and a count of
  // 11 gives 12 / 5 = 2.4, rounded up to 3, so 30.
  return Params[0] * CeilToInt(static_cast<float>(levelSpawnCount + 1) / static_cast<float>(Params[1]));
}

void SuperFireData::Describe(TableFields<SuperFireData>& fields) {
  using S = SuperFireData;
  fields("Id", &S::Id)("Type", &S::Type)("Name", &S::Name)("Desc", &S::Desc)("IconPath", &S::IconPath)(
      "TrailerPath", &S::TrailerPath)("CostType", &S::CostType)("CostCount", &S::CostCount)(
      "Attack", &S::Attack)("Radius", &S::Radius)("UnlockLevel", &S::UnlockLevel)("Effect", &S::Effect);
}

void AIConfig::Describe(TableFields<AIConfig>& fields) {
  fields("BTNames", &AIConfig::BTNames)("FSMNames", &AIConfig::FSMNames);
}

void AssignEnemyAnchor::Describe(TableFields<AssignEnemyAnchor>& fields) {
  using A = AssignEnemyAnchor;
  // AIConfig here is the member, which has the name of its type; it is a nested record with its
  // own two lists.
  fields("ActorId", &A::ActorId)("AnchorId", &A::AnchorId)("AIConfig", &A::AIConfig)(
      "BossAreaName", &A::BossAreaName)("BossShowPrefabPath", &A::BossShowPrefabPath);
}

}  // namespace drevomil
