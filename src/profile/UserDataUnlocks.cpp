/*
 * Records what the player has unlocked, upgraded, watched and passed, and answers questions about
 * it. An unlock first looks for the id in its list, then appends it, reports it to both loggers
 * and answers whether the game tables know the id. Counts live in maps where a missing id reads as
 * 0, and they grow through SaturatingAdd. The methods change the profile in memory and do not call
 * SaveUserData themselves, so a caller that wants the change kept must save afterwards.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "profile/ProfilePort.h"
#include "profile/StoredDate.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

int CountOf(const std::map<int, int>& counts, int id) {
  // A find instead of the index operator works on a const map and leaves no zero entry behind for
  // an id that was merely asked about.
  const auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

// The first logger gets just the id, as text under `pairKey`; the second gets type, name and a
// numeric id. Where the troop table has no record, the id stands in for the name.
void PlayerProfile::ReportUnlock(std::string_view firstEvent, std::string_view pairKey,
                                 std::string_view secondEvent, std::string_view type, int id) const {
  ProfilePort->LogEvent(firstEvent, {{std::string(pairKey), std::to_string(id)}});
  const TroopInfo* troop = GameDataManager->GetTroopInfo(id);
  ProfilePort->QNLogEvent(
      secondEvent,
      {{"type", std::string(type)}, {"name", troop ? troop->Name : std::to_string(id)}, {"id", id}});
}

// A repeated unlock answers false and neither grows the lists nor reports again. Unlike
// UnlockWeapon, this also queues the id in NewUnlockRoleIds.
bool PlayerProfile::UnlockDefaultWeapon(int weaponId) {
  if (IsDefaultWeaponUnlocked(weaponId)) return false;
  UnlockedDefaultWeaponIds.push_back(weaponId);
  NewUnlockRoleIds.push_back(weaponId);
  ReportUnlock(Texts::StatisticsEventUnlockWeapon, "WeaponId", "qz_unlock", "默认武器", weaponId);
  return GameDataManager->WeaponInfoDict.contains(weaponId);
}

bool PlayerProfile::UnlockWeapon(int weaponId, bool /*addToNew*/) {
  if (IsWeaponUnlocked(weaponId)) return false;
  UnlockedWeaponIds.push_back(weaponId);
  ReportUnlock(Texts::StatisticsEventUnlockWeapon, "WeaponId", "qz_unlock", "武器", weaponId);
  return GameDataManager->WeaponInfoDict.contains(weaponId);
}

bool PlayerProfile::UnlockTroop(int troopId, bool /*addToNew*/) {
  if (IsTroopUnlocked(troopId)) return false;
  UnlockedTroopIds.push_back(troopId);
  ReportUnlock(Texts::StatisticsEventUnlockTroop, "TroopId", "qz_unlock", "兵种", troopId);
  return GameDataManager->TroopInfoDic.contains(troopId);
}

// Activation has its own list and event name, and does not look at whether the weapon is unlocked.
bool PlayerProfile::ActiveDefaultWeapon(int weaponId) {
  if (IsDefaultWeaponActived(weaponId)) return false;
  ActivedDefaultWeaponIds.push_back(weaponId);
  ReportUnlock(Texts::StatisticsEventUnlockWeapon, "WeaponId", "qz_active", "默认武器", weaponId);
  return GameDataManager->WeaponInfoDict.contains(weaponId);
}

bool PlayerProfile::UnlockedMap(int mapId, int level) {
  if (IsMapUnlocked(mapId)) {
    // The level can rise but not fall: with 1 stored, a call with level 0 keeps 1. This branch
    // answers true, whereas the other unlock methods answer false for an id they already hold.
    UnlockedMapLevelDict[mapId] = std::max(level, CountOf(UnlockedMapLevelDict, mapId));
    return true;
  }
  UnlockedMapIds.push_back(mapId);
  NewMapUnlockTips.push_back(mapId);
  ReportUnlock(Texts::StatisticsEventUnlockMap, "MapId", "qz_unlock", "地图", mapId);
  return GameDataManager->BigMapInfoDic.contains(mapId);
}

bool PlayerProfile::IsWeaponUnlocked(int id) const { return Contains(UnlockedWeaponIds, id); }
bool PlayerProfile::IsWeaponGained(int id) const { return Contains(GainedWeaponIds, id); }
bool PlayerProfile::IsMapUnlocked(int id) const { return Contains(UnlockedMapIds, id); }
bool PlayerProfile::IsDefaultWeaponUnlocked(int id) const { return Contains(UnlockedDefaultWeaponIds, id); }
bool PlayerProfile::IsDefaultWeaponActived(int id) const { return Contains(ActivedDefaultWeaponIds, id); }
bool PlayerProfile::IsTroopUnlocked(int id) const { return Contains(UnlockedTroopIds, id); }
int PlayerProfile::GetMapUnlockedLevel(int mapId) const { return CountOf(UnlockedMapLevelDict, mapId); }
int PlayerProfile::GetTroopVideoSeenCount(int troopId) const {
  return CountOf(TroopVideoSeenCountDic, troopId);
}
int PlayerProfile::GetWeaponVideoSeenCount(int weaponId) const {
  return CountOf(WeaponVideoSeenCountDic, weaponId);
}

int PlayerProfile::GetTroopUnlockADTimes(int troopId) const {
  const TroopInfo* troop = GameDataManager->GetTroopInfo(troopId);
  if (!troop) return 0;
  // LevelAndADTimes counts the videos seen for this troop, TotalADTimes every video in
  // TotalADVideoCount. For the latter, 10 needed and 7 watched leaves 3, and 12 watched leaves 0.
  switch (troop->UnlockType) {
    case TroopUnlockType::LevelAndADTimes:
      return troop->UnlockADTimes - GetTroopVideoSeenCount(troopId);
    case TroopUnlockType::TotalADTimes:
      return std::max(0, troop->UnlockADTimes - TotalADVideoCount);
    default:
      return 0;
  }
}

int PlayerProfile::GetWeaponUnlockADTimes(int weaponId) const {
  const auto found = GameDataManager->WeaponInfoDict.find(weaponId);
  if (found == GameDataManager->WeaponInfoDict.end()) return 0;
  const WeaponInfo& weapon = *found->second;
  // The answer 0 also covers weapons that unlock by other means and ids without a record, so it
  // does not by itself mean that the weapon is unlocked.
  if (weapon.UnlockType != WeaponUnlockType::TotalADTimes) return 0;
  return std::max(0, weapon.UnlockADTimes - TotalADVideoCount);
}

// Linear growth: level 1 needs the base alone, level 3 the base plus twice the growth.
int PlayerProfile::GetPlayerUpdateExp(int agentLevel) const {
  return StaticDatas->PlayerLevelUpBaseExp + (agentLevel - 1) * StaticDatas->PlayerLevelUpGrowExp;
}

void PlayerProfile::UpgradeTalent(int id) {
  WeaponInfo* talent = GameDataManager->GetTalentTrainingInfoById(id);
  // The level stops at the entry count: with 5 entries, level 4 can still become 5, and at 5 the
  // call changes nothing.
  if (!talent || !talent->levels || talent->level >= talent->EntryCount()) return;
  // The price depends on how many upgrades came before, so it must be taken before TalentBuyTimes
  // rises; the first upgrade is priced at 0. The cost is only tallied here, and the Coin balance
  // stays as it is.
  TalentBuyCoins = SaturatingAdd(TalentBuyCoins, talent->GetTalentUpgradeCost(TalentBuyTimes));
  const int newLevel = talent->level + 1;
  talent->UpdateTalentLevel(newLevel);
  TalentLevelDict[id] = newLevel;
  TalentBuyTimes = SaturatingAdd(TalentBuyTimes, 1);
  ProfilePort->QNLogEvent("qz_get_talents",
                          {{"talent_id", id}, {"unlock_status", "unlock"}, {"talent_level", newLevel}});
}

// The tally of coins spent is lost here, so a caller that needs it must read TalentBuyCoins first.
// With TalentBuyTimes back at 0, the next upgrade is priced as a first one.
void PlayerProfile::ResetTalents() {
  TalentBuyCoins = 0;
  TalentBuyTimes = 0;
  TalentLevelDict.clear();
  GameDataManager->LoadTalentInfos(true);
}

void PlayerProfile::PassBigMap(const BigMapInfo* mapInfo) {
  if (!mapInfo) return;
  const int id = mapInfo->Id;
  LevelPassCountDic[id] = SaturatingAdd(CountOf(LevelPassCountDic, id), 1);
  // Keeps the longest play time: with 120 stored, a battle of 90 seconds leaves 120.
  LevelPassTimeDic[id] = std::max(CountOf(LevelPassTimeDic, id), ProfilePort->LevelPlaySeconds());
}

// The total freezes once it reaches the limit. If the limit were 600, adding 50 to 580 would store
// 630 and set the flag, and later calls would return at once.
void PlayerProfile::AddAccumulativeBattleTime(float seconds) {
  if (AccumulativeBattleTimeOver) return;
  AccumulativeBattleTime += seconds;
  if (AccumulativeBattleTime >= StaticDatas->RateMinBattleTime) AccumulativeBattleTimeOver = true;
}

void PlayerProfile::OnVideoPlaySucceed() {
  // Raised before the loop, so that the tips show the new total.
  TotalADVideoCount = SaturatingAdd(TotalADVideoCount, 1);
  if (!GameDataManager->TroopInfos) return;
  for (const TroopInfo& troop : *GameDataManager->TroopInfos) {
    // A tip goes out for each troop still short of its count: at a total of 4, one needing 5 gets
    // a tip; at 5 it no longer does.
    if (troop.UnlockType != TroopUnlockType::TotalADTimes || IsTroopUnlocked(troop.Id) ||
        troop.UnlockADTimes <= TotalADVideoCount) {
      continue;
    }
    // The format text is fetched at run time, so its placeholders are checked only here, and a
    // malformed one throws.
    const std::string tip = fmt::format(fmt::runtime(Texts::String_TotalADTimesUnlockTip()),
                                        TotalADVideoCount, troop.UnlockADTimes, troop.Name);
    EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, tip);
  }
}

void PlayerProfile::AddTroopVideoSeenCount(int troopId, int count) {
  TroopVideoSeenCountDic[troopId] = SaturatingAdd(CountOf(TroopVideoSeenCountDic, troopId), count);
  // The event carries the amount added, not the new total. TotalADVideoCount is not touched;
  // OnVideoPlaySucceed raises that one.
  ProfilePort->LogEvent(Texts::StatisticsEventUpdateTroopVideoSeen,
                        {{"TroopId", std::to_string(troopId)}, {"count", std::to_string(count)}});
}

void PlayerProfile::AddWeaponVideoSeenCount(int weaponId, int count) {
  WeaponVideoSeenCountDic[weaponId] = SaturatingAdd(CountOf(WeaponVideoSeenCountDic, weaponId), count);
  ProfilePort->LogEvent(Texts::StatisticsEventUpdateWeaponVideoSeen,
                        {{"WeaponId", std::to_string(weaponId)}, {"count", std::to_string(count)}});
}

bool PlayerProfile::IsTroopLevelUnlock(const TroopInfo& troopInfo) const {
  const TroopUnlockType type = troopInfo.UnlockType;
  return type != TroopUnlockType::LoginReward && type != TroopUnlockType::Quest &&
         type != TroopUnlockType::TotalADTimes;
}

bool PlayerProfile::IsTroopTomorrowUnlock(int troopId) const {
  const bool claimedToday = StoredDate::IsSameDay(LastLoginRewardData, Calendar::Now());
  // The index counts from 0. After 3 claims, with the last one made today, tomorrow's reward is
  // entry 3; if today's is still unclaimed, entry 3 is today's and tomorrow's is entry 4.
  const int index = LoginRewardTimes + (claimedToday ? 0 : 1);
  const auto& rewards = StaticDatas->LoginRewards;
  return index >= 0 && index < static_cast<int>(rewards.size()) && rewards[index].Id == troopId;
}

bool PlayerProfile::IsTroopEquipped(int troopId) const { return ProfilePort->TrialTroopShown() == troopId; }

bool PlayerProfile::CheckTroopMaxLevel(int troopId, int level) const {
  const auto found = GameDataManager->TroopLevelInfos.find(troopId);
  const int entries =
      found == GameDataManager->TroopLevelInfos.end() ? 0 : static_cast<int>(found->second.size());
  // Levels count from 0, so 5 entries make 4 the highest. A troop without entries is at its
  // maximum at level 0 already.
  return level >= entries - 1;
}

void PlayerProfile::SetCurrentUsedSlotId(int slotId) {
  // Stored before the event, so that a listener reading the profile finds the new slot.
  CurrentSelectedSlotId = slotId;
  EventDispatcher::TriggerEvent(Texts::EventUpdateSlotUsed, slotId);
}

}  // namespace drevomil
