/*
 * Lists the table keys of an actor row and of the records nested in it, and picks the language of
 * the actor's texts. TroopInfo is the outer row: it embeds one StatsInfo and holds lists of buff
 * overrides and shot positions, each with its own key list here. A member left out of these lists
 * is not part of the table format.
 */
#include "data/records/TroopInfo.h"

#include "data/GameDataManager.h"
#include "data/TableFields.h"

namespace drevomil {

void StatsInfo::Describe(TableFields<StatsInfo>& fields) {
  using S = StatsInfo;
  // maxHpPower and moveSpeedPower are left out on purpose, because they are sums built up in
  // battle. Adding them here would make them part of the table row.
  fields("level", &S::level)("name", &S::name)("maxHp", &S::maxHp)("armor", &S::armor)("regen", &S::regen)(
      "moveSpeed", &S::moveSpeed)("power", &S::power)("cooldown", &S::cooldown)("area", &S::area)(
      "speed", &S::speed)("duration", &S::duration)("amount", &S::amount)("luck", &S::luck)(
      "growth", &S::growth)("magnet", &S::magnet)("revivals", &S::revivals)(
      "startingWeapon", &S::startingWeapon)("reroll", &S::reroll)("skip", &S::skip)("curse", &S::curse)(
      "greed", &S::greed);
}

void BuffParameterInjectionInfo::Describe(TableFields<BuffParameterInjectionInfo>& fields) {
  using B = BuffParameterInjectionInfo;
  // Each value travels with a flag, because the value alone cannot say whether it is meant: a
  // ReplaceProb of 0 is also the default, and only IsReplaceProb tells an override of 0 from no
  // override.
  fields("StaticBuffTemplateId", &B::StaticBuffTemplateId)("IsReplaceAffectValue", &B::IsReplaceAffectValue)(
      "ReplaceAffectValue", &B::ReplaceAffectValue)("IsReplaceAffectPercent", &B::IsReplaceAffectPercent)(
      "ReplaceAffectPercent", &B::ReplaceAffectPercent)("IsReplaceProb", &B::IsReplaceProb)(
      "ReplaceProb", &B::ReplaceProb)("IsReplaceSummonRadius", &B::IsReplaceSummonRadius)(
      "ReplaceSummonRadius", &B::ReplaceSummonRadius)(
      "IsReplaceSummonForceFactor", &B::IsReplaceSummonForceFactor)("ReplaceSummonForceFactor",
                                                                    &B::ReplaceSummonForceFactor);
}

void BulletSpawnInfo::Describe(TableFields<BulletSpawnInfo>& fields) {
  fields("Position", &BulletSpawnInfo::Position)("Angle", &BulletSpawnInfo::Angle);
}

void TroopInfo::Describe(TableFields<TroopInfo>& fields) {
  using T = TroopInfo;
  // Info is the nested stat block, with keys of its own, so its speed and the row's Speed are
  // different values. FeatureMask and Features both describe the same bits: a mask of 1 with
  // Features Boom and Split ends as 1 | 2 | 4 = 7 after loading. BulletSpawnInfos is a list of
  // lists, so a row needs two levels of nesting there.
  fields("Id", &T::Id)("Prefab", &T::Prefab)("Info", &T::Info)("HP", &T::HP)("Attack", &T::Attack)(
      "AttackCD", &T::AttackCD)("Speed", &T::Speed)("AttackRadius", &T::AttackRadius)("Price", &T::Price)(
      "ForceScale", &T::ForceScale)("IsBoss", &T::IsBoss)("FlightHeight", &T::FlightHeight)(
      "UsePointAngle", &T::UsePointAngle)("SpawnIgnoreNav", &T::SpawnIgnoreNav)("Type", &T::Type)(
      "CostType", &T::CostType)("Name", &T::Name)("CNName", &T::CNName)("Desc", &T::Desc)(
      "CNDesc", &T::CNDesc)("HitActorName", &T::HitActorName)("HitSceneName", &T::HitSceneName)(
      "HitActorLife", &T::HitActorLife)("HitSceneLife", &T::HitSceneLife)("CrossHair", &T::CrossHair)(
      "LevelAttackGrow", &T::LevelAttackGrow)("IsAimFire", &T::IsAimFire)("IsScope", &T::IsScope)(
      "BodyScale", &T::BodyScale)("SkinHolderId", &T::SkinHolderId)("HitExplodeName", &T::HitExplodeName)(
      "ExplodeRadius", &T::ExplodeRadius)("ExplodeForce", &T::ExplodeForce)(
      "HitExplodeLife", &T::HitExplodeLife)("ExplodeOnHit", &T::ExplodeOnHit)(
      "ExplodeOnHitByLevelInfo", &T::ExplodeOnHitByLevelInfo)("BulletSpawnInfos", &T::BulletSpawnInfos)(
      "CanTraceOther", &T::CanTraceOther)("TraceTarget", &T::TraceTarget)("NoShowInLib", &T::NoShowInLib)(
      "BallisticOffset", &T::BallisticOffset)("BuffIds", &T::BuffIds)("BuffInjections", &T::BuffInjections)(
      "ThrowItemMaxCount", &T::ThrowItemMaxCount)("FeatureMask", &T::FeatureMask)("Features", &T::Features)(
      "IgnoreHitDamage", &T::IgnoreHitDamage)("SlotLimit", &T::SlotLimit)(
      "GrenadeIconPath", &T::GrenadeIconPath)("UnlockType", &T::UnlockType)("UnlockDesc", &T::UnlockDesc)(
      "UnlockDescCN", &T::UnlockDescCN)("UnlockLevel", &T::UnlockLevel)("Coins", &T::Coins)(
      "Diamond", &T::Diamond)("UnlockADTimes", &T::UnlockADTimes)("UnlockDependIds", &T::UnlockDependIds)(
      "TroopType", &T::TroopType);
}

// There is no fallback between the languages: an empty CNDesc is returned as an empty text in
// Chinese. The reference leads into this record and must not outlive it.
const std::string& TroopInfo::RealDesc() const { return IsChinese() ? CNDesc : Desc; }
// The same choice for the unlock text, made anew on each call, so a change of language shows
// without reloading the row.
const std::string& TroopInfo::UnlockDescReal() const { return IsChinese() ? UnlockDescCN : UnlockDesc; }

}  // namespace drevomil
