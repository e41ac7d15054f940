/*
 * Reads the tables into optional lists, builds indexes of raw pointers into them, and answers
 * lookups and unlock questions from those. InitDatas fixes the order: load, check, then the
 * profile, so a bad table throws before the profile is read. A filled list marks its table as
 * loaded and is not read again, except on a talent reload and for the super-fire table. Since the
 * indexes hold addresses, a list must not be resized or replaced without rebuilding them.
 */
#include "data/GameDataManager.h"

#include <algorithm>
#include <ranges>

#include "data/DataPort.h"
#include "data/StaticDatas.h"
#include "data/TableReading.h"
#include "engine/math/Random.h"

namespace drevomil {
namespace {

template <class Record>
std::vector<Record> ReadTable(std::string_view name) {
  return GameHelper::ReadDataServiceRequest<std::vector<Record>>(name);
}

/// The later of two rows with one key wins, while the list keeps both.
template <class Map, class Record, class Key>
void Index(Map& map, std::vector<Record>& rows, Key Record::*key) {
  // Entries from an earlier load point at records that the new list has replaced, so they go
  // first.
  map.clear();
  for (Record& row : rows) map[row.*key] = &row;
}

}  // namespace

bool IsChinese() { return GameDataManager->CurrentLanguage == Language::CN; }

void GameDatas::InitDatas() {
  LoadStaticDatas();
  CheckDatas();
  DataPort->LoadUserData();
}

void GameDatas::LoadStaticDatas() {
  if (!BigMapInfos) {
    BigMapInfos = ReadTable<BigMapInfo>("Datas/BigMapData");
    BigMapInfoDic.clear();
    if (!BigMapInfos->empty()) {
      InfinityRandomBigMapIndexs.clear();
      for (std::size_t i = 0; i < BigMapInfos->size(); ++i) {
        BigMapInfo& map = (*BigMapInfos)[i];
        // Stores the position, not the Id, since GetInfinityRandomBigMapIndex hands out an index
        // into BigMapInfos. Infinity flags of false, true, false give {0, 2}.
        if (!map.Infinity) InfinityRandomBigMapIndexs.push_back(static_cast<int>(i));
        BigMapInfoDic[map.Id] = &map;
      }
    }
  }
  LoadWeaponInfos();
  LoadTalentInfos(false);
  LoadTroopInfos();
  LoadSoulInfos();
  LoadPropInfos();
  if (!QuestsStaticDatas) {
    QuestsStaticDatas = ReadTable<QuestsStaticData>("Datas/QuestsStaticData");
    Index(QuestsStaticDataDic, *QuestsStaticDatas, &QuestsStaticData::Id);
  }
}

void GameDatas::LoadWeaponInfos() {
  if (WeaponInfos) return;
  WeaponInfos = ReadTable<WeaponInfo>("Datas/Weapons");
  WeaponEvoInfos.clear();
  WeaponInfoDict.clear();
  for (WeaponInfo& weapon : *WeaponInfos) {
    if (weapon.levels) {
      // The last level that names an evolution decides it.
      for (const WeaponLevelInfo& entry : *weapon.levels) {
        // Level entries naming 0, 12 and 0 leave 12; when none names one, the row's own value
        // stays.
        if (entry.addEvolvedWeapon > 0) weapon.addEvolvedWeapon = entry.addEvolvedWeapon;
      }
    }
    WeaponInfoDict[weapon.ID] = &weapon;
    if (weapon.addEvolvedWeapon >= 1 && weapon.MergeEquipId >= 1) {
      // Two weapons that name each other make one evolution, listed under the first of them.
      const bool listed = std::ranges::any_of(
          WeaponEvoInfos, [&](const WeaponInfo* other) { return other->MergeEquipId == weapon.ID; });
      // With 3 naming 7 and 7 naming 3, weapon 3 is listed first; at 7 the list already holds a
      // weapon whose MergeEquipId is 7, so 7 is left out.
      if (!listed) WeaponEvoInfos.push_back(&weapon);
    }
  }
}

void GameDatas::LoadTalentInfos(bool reload) {
  if (TalentInfos && !reload) return;
  // Replacing the list destroys the old records, so pointers from GetTalentTrainingInfoById must
  // be fetched anew after a reload.
  TalentInfos = ReadTable<WeaponInfo>("Datas/Talents");
  Index(TalentInfoDict, *TalentInfos, &WeaponInfo::ID);
}

void GameDatas::LoadTroopInfos() {
  if (TroopInfos) return;
  TroopInfos = ReadTable<TroopInfo>("Datas/Actors");
  TroopIds.clear();
  TroopSkinIds.clear();
  TroopInfoDic.clear();
  TroopDicBySlot.clear();
  for (TroopInfo& troop : *TroopInfos) {
    for (const TroopFeatureType feature : troop.Features) troop.FeatureMask |= static_cast<int>(feature);
    TroopInfoDic[troop.Id] = &troop;
    TroopIds.push_back(troop.Id);
    if (troop.SkinHolderId > 0) TroopSkinIds.push_back(troop.Id);
    // Taken before the test, so a slot whose troops are all hidden still has its key, with an
    // empty list.
    std::vector<TroopInfo*>& slot = TroopDicBySlot[troop.SlotLimit];
    if (!troop.NoShowInLib) slot.push_back(&troop);
  }
}

void GameDatas::LoadSoulInfos() {
  if (SoulInfos) return;
  SoulInfos = ReadTable<WeaponInfo>("Datas/Souls");
  SoulInfoDict.clear();
  for (WeaponInfo& soul : *SoulInfos) {
    SoulInfoDict[soul.ID] = &soul;
    // CheckDatas dereferences WeaponIds untested and relies on this fallback.
    if (!soul.WeaponIds) soul.WeaponIds = std::vector{soul.addEvolvedWeapon};
  }
}

void GameDatas::LoadPropInfos() {
  if (PropInfos) return;
  PropInfos = ReadTable<PropInfo>("Datas/Props");
  Index(PropInfoDict, *PropInfos, &PropInfo::Id);
}

void GameDatas::LoadSuperFireDatas() {
  SuperFireDatas = ReadTable<SuperFireData>("Datas/SuperFireDatas");
  SuperFireDataDic.emplace();
  Index(*SuperFireDataDic, *SuperFireDatas, &SuperFireData::Type);
}

void GameDatas::Start() { DataPort->StartUserData(); }

std::optional<WeaponInfo> GameDatas::GetWeaponInfo(int weaponId, int level) const {
  const WeaponInfo* found = Find(WeaponInfoDict, weaponId);
  if (!found) return std::nullopt;
  // The level is raised on the copy, so the shared record keeps its table values.
  WeaponInfo copy = found->Clone();
  if (level > 0) copy.UpdateWeaponLevel(level);
  return copy;
}

const BigMapInfo* GameDatas::GetCurrentMapInfo(int level) const {
  if (!BigMapInfos || BigMapInfos->empty()) return nullptr;
  // Goes by table order, not by the highest UnlockLevel. With 1, 5 and 10, level 7 gives the
  // second map and level 0 falls back to the first.
  const auto open = std::ranges::find_if(*BigMapInfos | std::views::reverse,
                                         [level](const BigMapInfo& map) { return map.UnlockLevel <= level; });
  return open != std::ranges::end(*BigMapInfos | std::views::reverse) ? &*open : &BigMapInfos->front();
}

int GameDatas::GetEarningMaxCoin() const {
  return StaticDatas->EarningMaxCycle * StaticDatas->EarningCoinPerCycle;
}
int GameDatas::GetEarningCoinPerCycle() const { return StaticDatas->EarningCoinPerCycle; }

int GameDatas::CalculateStarByLevel(int level) const {
  const std::vector<int>& thresholds = StaticDatas->TroopLevelStarLibrary;
  // Expects ascending thresholds. With 5, 10 and 20, level 4 gives 1 star, level 5 gives 2, and 10
  // or more gives 3, since the number of thresholds is the ceiling.
  const auto above = std::ranges::find_if(thresholds, [level](int threshold) { return threshold > level; });
  if (above == thresholds.end()) return static_cast<int>(thresholds.size());
  return static_cast<int>(above - thresholds.begin()) + 1;
}

int GameDatas::GetInfinityRandomBigMapIndex() const {
  // When every map is endless this gives the last but one position, 3 for five maps.
  if (InfinityRandomBigMapIndexs.empty()) return BigMapInfos ? static_cast<int>(BigMapInfos->size()) - 2 : -2;
  return InfinityRandomBigMapIndexs[Random::Range(0, static_cast<int>(InfinityRandomBigMapIndexs.size()))];
}

bool GameDatas::CheckTroopCanUnlock(int troopId) const {
  // The switch comes before the lookup, so even an unknown id counts as unlockable.
  if (SuperGame) return true;
  const TroopInfo* troop = GetTroopInfo(troopId);
  if (!troop) return false;
  const IDataPort& profile = *DataPort;
  switch (troop->UnlockType) {
    case TroopUnlockType::TotalADTimes:
      return profile.TotalADVideoCount() >= troop->UnlockADTimes;
    case TroopUnlockType::LevelAndADTimes:
      return profile.PlayerLevel() >= troop->UnlockLevel &&
             profile.TroopVideoSeenCount(troopId) >= troop->UnlockADTimes;
    case TroopUnlockType::LevelAndMoney:
      return profile.PlayerLevel() >= troop->UnlockLevel && profile.DiamondCount() >= troop->Diamond &&
             profile.CoinCount() >= troop->Coins;
    default:
      return false;
  }
}

int GameDatas::ExchangeTotalLevelToBigSub(int totalLevel, bool /*containsEqual*/, int& bigLevel) const {
  bigLevel = 1;
  return totalLevel;
}

const TroopLevelInfo* GameDatas::GetTroopLevelInfo(int weaponId, int level) const {
  const auto found = TroopLevelInfos.find(weaponId);
  // The level is a position from 0: three entries accept 0 to 2, and anything else gives null.
  if (found == TroopLevelInfos.end() || level < 0 || level >= static_cast<int>(found->second.size())) {
    return nullptr;
  }
  return &found->second[level];
}

}  // namespace drevomil
