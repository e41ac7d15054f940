/*
 * Binds the fields of each leftover record to the names they carry in a table. A static Describe
 * receives the TableFields object for its own record type and calls it with a name and a pointer
 * to member; each call yields something callable again, so one chained statement covers the whole
 * record. No record instance is needed, since a pointer to member names a field of the type, not
 * of an object. Each string repeats the spelling of its member, and a field added to the header
 * stays unbound until a pair is added here.
 */
#include "data/records/LeftoverRecords.h"

#include "data/TableFields.h"

namespace drevomil {

// Floats and an int go through the same chained call; the type of the member pointer is what tells
// them apart.
void OverrideProbInfo::Describe(TableFields<OverrideProbInfo>& fields) {
  fields("MultiplyFactor", &OverrideProbInfo::MultiplyFactor)("PlusFactor", &OverrideProbInfo::PlusFactor)(
      "AssignFactor", &OverrideProbInfo::AssignFactor)("EnemyMaxCount", &OverrideProbInfo::EnemyMaxCount);
}

// The three factors carry the Intervene prefix in both string and member, while EnemyMaxCount does
// not. OverrideProbInfo uses the unprefixed names, so pairs cannot be copied between the two
// unchanged.
void InterveneReward::Describe(TableFields<InterveneReward>& fields) {
  fields("RewardType", &InterveneReward::RewardType)("RewardId", &InterveneReward::RewardId)(
      "InterveneMultiplyFactor", &InterveneReward::InterveneMultiplyFactor)(
      "IntervenePlusFactor", &InterveneReward::IntervenePlusFactor)(
      "InterveneAssignFactor", &InterveneReward::InterveneAssignFactor)("EnemyMaxCount",
                                                                        &InterveneReward::EnemyMaxCount);
}

// Yes and No twins have the same type, so the compiler does not catch a crossed pair: "ItemIdYes"
// with &QAndAEventInfo::ItemIdNo would still build and fill the wrong field.
void QAndAEventInfo::Describe(TableFields<QAndAEventInfo>& fields) {
  fields("Id", &QAndAEventInfo::Id)("Name", &QAndAEventInfo::Name)("Desc", &QAndAEventInfo::Desc)(
      "DescYes", &QAndAEventInfo::DescYes)("DescNo", &QAndAEventInfo::DescNo)(
      "ItemIdYes", &QAndAEventInfo::ItemIdYes)("ItemIdNo", &QAndAEventInfo::ItemIdNo)(
      "HpChangePercentYes", &QAndAEventInfo::HpChangePercentYes)("HpChangePercentNo",
                                                                 &QAndAEventInfo::HpChangePercentNo)(
      "AmmoChangeYes", &QAndAEventInfo::AmmoChangeYes)("AmmoChangeNo", &QAndAEventInfo::AmmoChangeNo);
}

// BuffInjections (a list of records) and MaxLevelReward (an optional record) are each bound whole
// through one pointer. Their inner fields are not named here.
void RescueInfo::Describe(TableFields<RescueInfo>& fields) {
  fields("Id", &RescueInfo::Id)("ActorId", &RescueInfo::ActorId)("Name", &RescueInfo::Name)(
      "Desc", &RescueInfo::Desc)("IsDescPercent", &RescueInfo::IsDescPercent)(
      "IconPath", &RescueInfo::IconPath)("BattleFunction", &RescueInfo::BattleFunction)(
      "FightWaveCount", &RescueInfo::FightWaveCount)("NumberPerLevel", &RescueInfo::NumberPerLevel)(
      "MaxLevel", &RescueInfo::MaxLevel)("BuffId", &RescueInfo::BuffId)("Prob", &RescueInfo::Prob)(
      "CollectionBuffId", &RescueInfo::CollectionBuffId)("BuffInjections", &RescueInfo::BuffInjections)(
      "MaxLevelReward", &RescueInfo::MaxLevelReward);
}

// AimOffset is bound as a single Vector3, with no separate pairs for its components.
void ScopeInfo::Describe(TableFields<ScopeInfo>& fields) {
  fields("Fov", &ScopeInfo::Fov)("AimOffset", &ScopeInfo::AimOffset)("Mode", &ScopeInfo::Mode)(
      "ShakeForce", &ScopeInfo::ShakeForce)("LockSpeed", &ScopeInfo::LockSpeed);
}

// Qualified by the struct, &SlotUnlockInfo::UnlockType means the data member and not the enum that
// shares its name.
void SlotUnlockInfo::Describe(TableFields<SlotUnlockInfo>& fields) {
  fields("UnlockType", &SlotUnlockInfo::UnlockType)("UnlockLevel", &SlotUnlockInfo::UnlockLevel)(
      "UnlockCoin", &SlotUnlockInfo::UnlockCoin);
}

// Despite the parallel names, the two id lists differ in element type: actor ids are ints, anchor
// ids are strings.
void SpecialEnemySpawnInfo::Describe(TableFields<SpecialEnemySpawnInfo>& fields) {
  fields("EnemyType", &SpecialEnemySpawnInfo::EnemyType)("CanUseActorIds",
                                                         &SpecialEnemySpawnInfo::CanUseActorIds)(
      "CanUseAnchorIds", &SpecialEnemySpawnInfo::CanUseAnchorIds)("IsSingleInWave",
                                                                  &SpecialEnemySpawnInfo::IsSingleInWave);
}

// "Type" is also bound by DropInfo, CostInfo and UnitInfo, each time to a different enum. The
// names do not clash, because every Describe works on a TableFields of its own record type.
void ActorRollInfo::Describe(TableFields<ActorRollInfo>& fields) {
  fields("Type", &ActorRollInfo::Type)("StartLV", &ActorRollInfo::StartLV)("Step", &ActorRollInfo::Step)(
      "Factor", &ActorRollInfo::Factor)("Min", &ActorRollInfo::Min)("Max", &ActorRollInfo::Max)(
      "IsBoss", &ActorRollInfo::IsBoss);
}

void DropInfo::Describe(TableFields<DropInfo>& fields) {
  fields("Type", &DropInfo::Type)("RewardCount", &DropInfo::RewardCount)("PrefabPath", &DropInfo::PrefabPath)(
      "Life", &DropInfo::Life)("IsHeadKill", &DropInfo::IsHeadKill);
}

// All but MaxCount are floats, so swapping two of those pointers would compile and silently
// exchange their values.
void BattleDropInfo::Describe(TableFields<BattleDropInfo>& fields) {
  fields("BaseRate", &BattleDropInfo::BaseRate)("WaveGrow", &BattleDropInfo::WaveGrow)(
      "SceneGrow", &BattleDropInfo::SceneGrow)("MaxCount", &BattleDropInfo::MaxCount)(
      "GrowWidth", &BattleDropInfo::GrowWidth);
}

// Several neighbours share a type: the two Fixed lists, the two probability maps and the two
// trigger ids. Check string against pointer when editing, as the compiler accepts a mix-up.
// AssignEnemyAnchors is the one list of lists.
void EnemySpawnInfo::Describe(TableFields<EnemySpawnInfo>& fields) {
  fields("Delay", &EnemySpawnInfo::Delay)("PresetTriggerId", &EnemySpawnInfo::PresetTriggerId)(
      "WaitTriggerId", &EnemySpawnInfo::WaitTriggerId)("TotalEnemyCount", &EnemySpawnInfo::TotalEnemyCount)(
      "FixedPresetEnemys", &EnemySpawnInfo::FixedPresetEnemys)("FixedReserveEnemys",
                                                               &EnemySpawnInfo::FixedReserveEnemys)(
      "AssignEnemyAnchors", &EnemySpawnInfo::AssignEnemyAnchors)("PresetEnemyProbDic",
                                                                 &EnemySpawnInfo::PresetEnemyProbDic)(
      "EnemyProbDic", &EnemySpawnInfo::EnemyProbDic)("OpenDoorIds", &EnemySpawnInfo::OpenDoorIds)(
      "IsBossWave", &EnemySpawnInfo::IsBossWave);
}

// AffectType and ReferenceType are both BuffType, and TriggerEvents and ExitEvents are both lists
// of BuffTriggerEvent, so each name must stay with its own pointer. Respelling a member such as
// UIEffectIndexs without its pointer here fails to compile, but respelling only the string
// compiles and changes the bound name.
void BuffData::Describe(TableFields<BuffData>& fields) {
  fields("Id", &BuffData::Id)("Name", &BuffData::Name)("Desc", &BuffData::Desc)(
      "TriggerEvents", &BuffData::TriggerEvents)("AffectType", &BuffData::AffectType)(
      "AffectValue", &BuffData::AffectValue)("AffectPercent", &BuffData::AffectPercent)(
      "SummonRadius", &BuffData::SummonRadius)("SummonForceFactor", &BuffData::SummonForceFactor)(
      "ReferenceType", &BuffData::ReferenceType)("Interval", &BuffData::Interval)(
      "Duration", &BuffData::Duration)("Prob", &BuffData::Prob)("EffectPaths", &BuffData::EffectPaths)(
      "ExitEffectPaths", &BuffData::ExitEffectPaths)("UIEffectIndexs", &BuffData::UIEffectIndexs)(
      "AdditionalBuffIds", &BuffData::AdditionalBuffIds)("AttachBuffIds", &BuffData::AttachBuffIds)(
      "ExitEvents", &BuffData::ExitEvents)("SummonType", &BuffData::SummonType)(
      "SummonPropPath", &BuffData::SummonPropPath)("CyclePassiveBuff", &BuffData::CyclePassiveBuff)(
      "DespawnSlaveOnExitSummonBuff", &BuffData::DespawnSlaveOnExitSummonBuff)(
      "DontChangeTarget", &BuffData::DontChangeTarget)("Icon", &BuffData::Icon)("IgnoreBoss",
                                                                                &BuffData::IgnoreBoss);
}

// "UnLockLevel" has a capital L in the middle, unlike the "UnlockLevel" of SlotUnlockInfo; the two
// strings are different names.
void TalentInfo::Describe(TableFields<TalentInfo>& fields) {
  fields("TalentType", &TalentInfo::TalentType)("Id", &TalentInfo::Id)("Name", &TalentInfo::Name)(
      "Desc", &TalentInfo::Desc)("DescNoAdd", &TalentInfo::DescNoAdd)("Icon", &TalentInfo::Icon)(
      "BuffType", &TalentInfo::BuffType)("Count", &TalentInfo::Count)(
      "GrowPercent", &TalentInfo::GrowPercent)("MaxLevel", &TalentInfo::MaxLevel)("UnLockLevel",
                                                                                  &TalentInfo::UnLockLevel);
}

// Pairs follow the order of declaration in the struct, which makes it easy to compare the two
// lists and spot a field left out.
void TroopLevelInfo::Describe(TableFields<TroopLevelInfo>& fields) {
  fields("LV", &TroopLevelInfo::LV)("Reload", &TroopLevelInfo::Reload)(
      "ExitReloadAmmo", &TroopLevelInfo::ExitReloadAmmo)("Ammo", &TroopLevelInfo::Ammo)(
      "Attack", &TroopLevelInfo::Attack)("Coins", &TroopLevelInfo::Coins)(
      "Diamond", &TroopLevelInfo::Diamond)("BulletCount", &TroopLevelInfo::BulletCount)(
      "BulletScale", &TroopLevelInfo::BulletScale)("BulletBuffProb", &TroopLevelInfo::BulletBuffProb)(
      "BulletExplodeProb", &TroopLevelInfo::BulletExplodeProb)(
      "BulletExplodeRadius", &TroopLevelInfo::BulletExplodeRadius)("BulletTraceProb",
                                                                   &TroopLevelInfo::BulletTraceProb)(
      "BulletTraceMaxTimes", &TroopLevelInfo::BulletTraceMaxTimes)("LaserCount", &TroopLevelInfo::LaserCount)(
      "LaserRadius", &TroopLevelInfo::LaserRadius)("PlasmaProb", &TroopLevelInfo::PlasmaProb)(
      "PlasmaRadius", &TroopLevelInfo::PlasmaRadius)("PenetrateCount", &TroopLevelInfo::PenetrateCount)(
      "PenetrateRadius", &TroopLevelInfo::PenetrateRadius)("AdsorptionStrength",
                                                           &TroopLevelInfo::AdsorptionStrength)(
      "AdsorptionRadius", &TroopLevelInfo::AdsorptionRadius)("AdsorptionDuration",
                                                             &TroopLevelInfo::AdsorptionDuration);
}

// Only the list is bound; the fields of its elements are named by TroopPlaceInfo::Describe. That
// one may be defined later because the header already declares both.
void TroopFormation::Describe(TableFields<TroopFormation>& fields) {
  fields("PlaceInfos", &TroopFormation::PlaceInfos);
}

// "position" and "rotation" start in lower case, unlike the other names bound in this file.
void TroopPlaceInfo::Describe(TableFields<TroopPlaceInfo>& fields) {
  fields("position", &TroopPlaceInfo::position)("rotation", &TroopPlaceInfo::rotation)(
      "TroopId", &TroopPlaceInfo::TroopId);
}

void TroopStatus::Describe(TableFields<TroopStatus>& fields) {
  fields("TroopId", &TroopStatus::TroopId)("LoadedBulletsLeft", &TroopStatus::LoadedBulletsLeft);
}

// Count and Percent are both bound whatever Type holds; no choice between them is made here.
void CostInfo::Describe(TableFields<CostInfo>& fields) {
  fields("Type", &CostInfo::Type)("Count", &CostInfo::Count)("Percent", &CostInfo::Percent);
}

// CloseByTrigger is an int and CloseByAreaClear a bool, although the names read like a pair of
// flags.
void UnitInfo::Describe(TableFields<UnitInfo>& fields) {
  fields("Id", &UnitInfo::Id)("Type", &UnitInfo::Type)("AnchorId", &UnitInfo::AnchorId)(
      "ObstaclePath", &UnitInfo::ObstaclePath)("CloseByTrigger", &UnitInfo::CloseByTrigger)(
      "CloseByAreaClear", &UnitInfo::CloseByAreaClear);
}

void ColorInfo::Describe(TableFields<ColorInfo>& fields) { fields("ColorValue", &ColorInfo::ColorValue); }

}  // namespace drevomil
