/// The static tables of the game, read once at start-up into typed records, with their id indexes and a
/// few switches and counters that last for the run.
///
///     GameDataManager->InitDatas();             // The shell, at start-up.
///     GameDataManager->GetTroopInfo(101);       // Anyone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/LeftoverRecords.h"
#include "data/records/MapRecords.h"
#include "data/records/QuestsStaticData.h"
#include "data/records/TroopInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/PerRun.h"

namespace drevomil {

enum class Language { EN, CN };

/// Lists are absent until their table has loaded. The indexes point into the lists: a table's records stay
/// where they are for the run, except the talents, which a reload replaces.
class GameDatas {
 public:
  /// The tables, checked, then the profile. Throws `ContentError` for a table that is missing, malformed
  /// or holds a row that the game could not play; the profile is then not touched.
  void InitDatas();
  /// Each table only while its list is absent.
  void LoadStaticDatas();
  void LoadWeaponInfos();
  /// A reload brings back the table's values after talents were raised in place.
  void LoadTalentInfos(bool reload);
  void LoadTroopInfos();
  void LoadSoulInfos();
  void LoadPropInfos();
  /// Nothing calls it: the super-fire table stays unloaded.
  void LoadSuperFireDatas();
  /// Throws `ContentError` for the first row that names a record that is not there, or that would divide by
  /// zero or run out of entries in battle: see DataCheck.cpp.
  void CheckDatas() const;
  /// The profile's start.
  void Start();

  const TroopInfo* GetTroopInfo(int troopId) const { return Find(TroopInfoDic, troopId); }
  const PropInfo* GetPropInfo(int id) const { return Find(PropInfoDict, id); }
  const BigMapInfo* GetMapInfo(int mapId) const { return Find(BigMapInfoDic, mapId); }
  /// A copy of the Weapons table's record, raised to `level` when that is above 0.
  std::optional<WeaponInfo> GetWeaponInfo(int weaponId, int level) const;
  /// The last map that opens at `level` or below; else the first map, or none for an empty table.
  const BigMapInfo* GetCurrentMapInfo(int level) const;
  WeaponInfo* GetTalentTrainingInfoById(int id) const { return Find(TalentInfoDict, id); }
  int GetEarningMaxCoin() const;
  int GetEarningCoinPerCycle() const;

  int CalculateStarByLevel(int level) const;
  int GetInfinityRandomBigMapIndex() const;
  bool CheckTroopCanUnlock(int troopId) const;
  bool CheckTroopCanUpgrade(int /*weaponId*/) const { return false; }
  int ExchangeTotalLevelToBigSub(int totalLevel, bool containsEqual, int& bigLevel) const;
  const TroopLevelInfo* GetTroopLevelInfo(int weaponId, int level) const;

  std::optional<std::vector<BigMapInfo>> BigMapInfos;
  std::unordered_map<int, BigMapInfo*> BigMapInfoDic;
  /// The positions in the map table of the maps that are not endless.
  std::vector<int> InfinityRandomBigMapIndexs;
  std::optional<std::vector<WeaponInfo>> WeaponInfos;
  std::map<int, WeaponInfo*> WeaponInfoDict;
  /// One weapon per evolution, for the evolution panel.
  std::vector<WeaponInfo*> WeaponEvoInfos;
  std::optional<std::vector<WeaponInfo>> TalentInfos;
  std::map<int, WeaponInfo*> TalentInfoDict;
  std::optional<std::vector<TroopInfo>> TroopInfos;
  std::map<int, TroopInfo*> TroopInfoDic;
  std::vector<int> TroopIds;
  std::vector<int> TroopSkinIds;
  std::map<int, std::vector<TroopInfo*>> TroopDicBySlot;
  std::optional<std::vector<WeaponInfo>> SoulInfos;
  std::map<int, WeaponInfo*> SoulInfoDict;
  std::optional<std::vector<PropInfo>> PropInfos;
  std::map<int, PropInfo*> PropInfoDict;
  std::optional<std::vector<QuestsStaticData>> QuestsStaticDatas;
  std::unordered_map<int, QuestsStaticData*> QuestsStaticDataDic;
  std::optional<std::vector<SuperFireData>> SuperFireDatas;
  std::optional<std::unordered_map<SuperFireType, SuperFireData*>> SuperFireDataDic;
  /// The current battle's wave table, read at each battle start.
  std::vector<SpawnInfo> SpawnInfos;

  /// Developer switch: no analytics or SDKs, and every map and actor open.
  bool SuperGame = false;
  bool CloseGuide = false;
  /// Nothing changes it.
  Language CurrentLanguage = Language::CN;
  /// Real seconds of battle since the last interstitial.
  float TotalPlayDuration = 0;
  int LevelSucceedTimes = 0;
  int BattleCount = 0;
  bool IsFromBattleResult = false;

  /// Declared for tables that the game does not have; nothing fills them.
  std::map<int, std::vector<TroopLevelInfo>> TroopLevelInfos;
  std::map<int, std::map<int, std::vector<UnitInfo>>> AreaUnits;
  std::vector<BuffData> BuffDatas;
  std::map<int, BuffData*> BuffDataDic;
  std::map<int, RescueInfo> RescueInfoDic;
  std::vector<int> RandomSubLevelLibrary;
  std::vector<int> RandomBossLevelLibrary;
  std::vector<SpecialEnemySpawnInfo> SpecialEnemySpawnInfos;
  std::map<EnemyType, SpecialEnemySpawnInfo*> SpecialEnemySpawnInfoDicByActorType;
  const std::map<int, std::map<int, float>> RandomSubLevelDic{
      {15, {{0, 1.f}}}, {35, {{0, 1.f}, {1, 1.f}}}, {36, {{0, 1.f}, {1, 1.f}, {2, 1.f}}}};

 private:
  template <class Map>
  static auto Find(const Map& map, int id) -> typename Map::mapped_type {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
  }
};

inline constexpr PerRun<GameDatas> GameDataManager;

/// Whether the interface speaks Chinese, which it always does.
bool IsChinese();

}  // namespace drevomil
