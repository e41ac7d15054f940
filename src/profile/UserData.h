/// The player's profile: everything that survives a restart. It is read whole from the preference store
/// once at start-up and written whole by `SaveUserData`; in between the game reads and changes the fields
/// directly.
///
///     UserData->LoadUserData();             // Once, after the tables.
///     UserData->UnlockWeapon(104, true);
///     UserData->SaveUserData();
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataPort.h"
#include "engine/Calendar.h"
#include "engine/PerRun.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

struct BigMapInfo;
struct TroopInfo;

/// While one lives, saves wait; when the last one ends, one save is made if any was asked for. An exchange
/// that saves inside one of its halves holds saves until both are done, so that no save holds half of it.
class [[nodiscard]] SaveHold {
 public:
  SaveHold();
  ~SaveHold();
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;
};

class PlayerProfile {
 public:
  // The store.
  void LoadUserData();
  void SaveUserData();
  /// The daily refresh hook; does nothing.
  void RefreshDailyData() {}
  void UpdateSelectedActor(int actorId) { SelectedTroopId = actorId; }
  /// The hero's level while a battle runs, else 0.
  int BattleUserLevel() const;

  // The remote-configuration cache.
  void LoadCacheConfigs();
  void SaveCacheConfigs();
  bool ReadCacheValue(std::string_view key, const ConfigSetter& setter) const;
  void WriteCacheValue(std::string_view key, std::string_view value);

  // Unlocks. Each adds the id to its list even when no record has it, and then answers false.
  bool UnlockDefaultWeapon(int weaponId);
  /// `addToNew` changes nothing.
  bool UnlockWeapon(int weaponId, bool addToNew);
  bool UnlockTroop(int troopId, bool addToNew);
  bool ActiveDefaultWeapon(int weaponId);
  /// Level 0 is the normal level, 1 the hard one. A first unlock does not record the level.
  bool UnlockedMap(int mapId, int level);

  bool IsWeaponUnlocked(int id) const;
  bool IsWeaponGained(int id) const;
  bool IsMapUnlocked(int id) const;
  bool IsDefaultWeaponUnlocked(int id) const;
  bool IsDefaultWeaponActived(int id) const;
  bool IsTroopUnlocked(int id) const;
  int GetMapUnlockedLevel(int mapId) const;
  int GetTroopVideoSeenCount(int troopId) const;
  int GetWeaponVideoSeenCount(int weaponId) const;
  /// Videos still to watch before the record unlocks.
  int GetTroopUnlockADTimes(int troopId) const;
  int GetWeaponUnlockADTimes(int weaponId) const;
  /// Experience for the next battle level of an actor at `agentLevel`.
  int GetPlayerUpdateExp(int agentLevel) const;
  int GetTroopLevel(int /*troopId*/) const { return 0; }

  void UpgradeTalent(int id);
  void ResetTalents();
  /// A won battle on the map; none does nothing.
  void PassBigMap(const BigMapInfo* mapInfo);
  void AddAccumulativeBattleTime(float seconds);
  void OnVideoPlaySucceed();
  void AddTroopVideoSeenCount(int troopId, int count);
  void AddWeaponVideoSeenCount(int weaponId, int count);

  // Leftovers that nothing calls.
  bool IsTroopLevelUnlock(const TroopInfo& troopInfo) const;
  bool IsTroopTomorrowUnlock(int troopId) const;
  bool IsTroopEquipped(int troopId) const;
  bool CheckTroopMaxLevel(int troopId, int level) const;
  void SetCurrentUsedSlotId(int slotId);

  // Hooks that do nothing.
  void Start() {}
  void OnEnterBattle() {}
  void OnExitBattle() {}

  /// The guide step with the id; none when the map lacks it.
  GuideInfo* FindGuideInfo(int id);
  const GuideInfo* FindGuideInfo(int id) const;

  bool IsPrivateAgree = false;
  int VerifyCodeCount = 0;
  bool IsNewUser = true;
  LocalTime RegisterTime{};
  int LoginTimes = 0;
  LocalTime LastLoginDate{};
  LocalTime CurrentLoginDate{};
  LocalTime LastLoginRewardData{};
  int LoginRewardTimes = 0;
  LocalTime LastChallengeDateTime{};
  /// In the order of the steps, which is the order that guide events walk them in.
  std::vector<GuideInfo> GuideInfoDic;
  bool IsNewRateShown = false;
  int NewRatePanelShowTimes = 0;
  std::map<int, int> LevelPassCountDic;
  std::map<int, int> LevelPassTimeDic;
  int TotalGetEnergyCount = 0;
  int TotalADVideoCount = 0;
  int CurrentSelectedTroopId = 0;
  int SelectedTroopId = 0;
  int Coin = 0;
  int Energy = 0;
  bool EnableVoice = true;
  bool EnableShake = true;
  bool EnableSound = true;
  bool IsCenterCrosshair = true;
  bool IsGDPRAgreed = false;
  int TalentBuyTimes = 0;
  int TalentBuyCoins = 0;
  bool AccumulativeBattleTimeOver = false;
  float AccumulativeBattleTime = 0;
  std::map<int, QuestsDynamicInfo> QuestsDynamicInfoDic;
  int ContinuousDeathTimes = 0;
  std::vector<int> UnlockedTroopIds;
  std::vector<int> UnlockedMapIds;
  std::map<int, int> UnlockedMapLevelDict;
  std::vector<int> UnlockedWeaponIds;
  std::vector<int> NewGainedWeaponIds;
  std::vector<int> GainedWeaponIds;
  std::map<int, int> TalentLevelDict;
  std::vector<int> UnlockedDefaultWeaponIds;
  std::vector<int> ActivedDefaultWeaponIds;
  std::vector<int> NewUnlockTalentIds;
  std::vector<int> NewUnlockRoleIds;
  std::vector<int> NewUnlockQuestIds;
  int LastLevelEnemyCount = 0;
  std::map<int, int> TroopVideoSeenCountDic;
  std::map<int, int> WeaponVideoSeenCountDic;
  bool ChangedTouchFactor = false;
  int TouchMoveFactor = 0;
  float PlayerCtrlDragSpeed = 0;
  int InfinityBigMapIndex = 0;
  int CurrentSelectedSlotId = 0;
  std::vector<int> NewMapUnlockTips;
  /// Local-clock seconds at which the current idle-earnings cycle began.
  double LastEarningCycleTime = 0;
  int GrandTotalEarning = 0;
  int LastPlayMapId = 0;
  std::map<std::string, std::string> configValues;

  /// Coins that a claim has granted but not yet credited: a save counts them as credited already, so that
  /// a relaunch before the credit neither loses them nor pays them twice.
  int PendingCoinCredit = 0;

 private:
  friend class SaveHold;

  void LoadDates();
  void LoadScalars();
  void LoadGuideInfoDic();
  void LoadTalentLevelDic();
  void LoadWeaponOwnedList();
  void LoadDefauleWeaponOwnedList();
  void LoadQuests();
  void ApplySuperGame();
  void LoadSelectedActor();
  void WriteUserData();
  /// Reports an unlock to both loggers.
  void ReportUnlock(std::string_view firstEvent, std::string_view pairKey, std::string_view secondEvent,
                    std::string_view type, int id) const;

  int saveHolds_ = 0;
  bool saveWaiting_ = false;
};

inline constexpr PerRun<PlayerProfile> UserData;

/// Adds without passing the limits of an int.
int SaturatingAdd(int a, int b);

}  // namespace drevomil
