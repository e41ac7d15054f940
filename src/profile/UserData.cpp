/*
 * Loads the player's profile from Preferences into memory, drops or resets what does not fit the
 * present tables, and writes it back. LoadUserData sets up the configs first, since defaults and
 * checks come from them, and then reads part by part, with a fallback for what is absent or
 * unreadable. SaveUserData copies the state into Preferences and flushes it, unless a SaveHold is
 * alive; then the save waits until the last hold ends. Coins still on their way count as saved
 * coins, and the lifetime statistics are read into and written from QuestsManager.
 */
#include "profile/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "core/EventDispatcher.h"
#include "core/MathUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "profile/PreferenceJson.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/StoredDate.h"

namespace drevomil {
namespace {

using namespace std::chrono;

/// Coins of a developer profile: a random amount in this range.
constexpr int kSuperGameCoinLow = 59286;
constexpr int kSuperGameCoinHigh = 86634;

// Null for a key that was never stored. The callers then ask for the type they expect, so a value
// stored as another type counts as absent.
const PreferenceValue* Stored(std::string_view key) {
  const auto found = Preferences->Values().find(key);
  return found == Preferences->Values().end() ? nullptr : &found->second;
}

int ReadInt(std::string_view key, int fallback) { return Preferences->GetInt(key, fallback); }

/// Only 1 and 0 are booleans.
bool ReadBool(std::string_view key, bool fallback) {
  const PreferenceValue* value = Stored(key);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  if (!number || (*number != 0 && *number != 1)) return fallback;
  return *number == 1;
}

// A stored infinity or NaN gives the fallback, so it cannot spread through later arithmetic.
float ReadFloat(std::string_view key, float fallback) {
  const float value = Preferences->GetFloat(key, fallback);
  return std::isfinite(value) ? value : fallback;
}

LocalTime ReadDate(std::string_view key, LocalTime fallback) {
  const PreferenceValue* value = Stored(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!text) return fallback;
  return StoredDate::Parse(*text).value_or(fallback);
}

// The seconds are stored as text, which keeps the full precision of a double; a float preference
// would not.
double ReadSeconds(std::string_view key, double fallback) {
  const PreferenceValue* value = Stored(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!text) return fallback;
  double seconds = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
  // The whole text must be one finite number: "12.5" is read, while "12.5s" and "inf" give the
  // fallback.
  if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(seconds)) return fallback;
  return seconds;
}

void WriteBool(std::string_view key, bool value) { Preferences->SetInt(key, value ? 1 : 0); }
void WriteDate(std::string_view key, LocalTime value) {
  Preferences->SetString(key, StoredDate::Format(value));
}

template <class T>
void WriteObject(std::string_view key, const T& value) {
  PreferenceJson::SetObject(key, value);
}

// A key without a stored object gives an empty value of the type.
template <class T>
T ReadObject(std::string_view key) {
  return PreferenceJson::GetObject(key, T{});
}

// Appends only the ids not yet listed and keeps the order of the rest: 3, 1 with 1, 2 added
// becomes 3, 1, 2.
void AddMissing(std::vector<int>& list, const std::vector<int>& ids) {
  for (const int id : ids) {
    if (std::ranges::find(list, id) == list.end()) list.push_back(id);
  }
}

/// Kinds by name, each with its ids as text.
TableJson WriteStats(const QuestStats& stats) {
  TableJson json = TableJson::object();
  for (const auto& [kind, values] : stats) {
    const std::string_view name = TableEnumName(kind);
    // A kind without a name is written under its number, so that it does not end up under an empty
    // key.
    json[name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name)] = WriteTableValue(values);
  }
  return json;
}

// Builds a new object and returns it only when every entry has been read, so a failure halfway
// changes nothing that the caller holds.
QuestStats ReadStats(const JsonNode& json) {
  QuestStats stats;
  for (const auto& [name, values] : json.Members()) {
    const std::optional<CompleteType> kind = TableEnumByName<CompleteType>(name);
    // Fail must not return, because the next line uses the kind.
    if (!kind) values.Fail("no such statistic");
    ReadTableValue(values, stats[*kind]);
  }
  return stats;
}

/// The map's entries that read as the type; the others are left out.
template <class V>
std::vector<std::pair<int, V>> ReadEntries(std::string_view key) {
  std::vector<std::pair<int, V>> entries;
  const std::optional<JsonNode> json = PreferenceJson::GetJson(key);
  if (!json || !json->IsObject()) return entries;
  for (const auto& [name, value] : json->Members()) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The name must be a number to its last character: "12" is an id, while "12x" and an empty
    // name are skipped.
    if (error != std::errc() || end != name.data() + name.size()) continue;
    // Caught entry by entry, so that one damaged entry does not cost the player all the others.
    try {
      V read{};
      ReadTableValue(value, read);
      entries.emplace_back(id, std::move(read));
    } catch (const std::exception&) {
      Log::Warning("{}: the entry {} is damaged and left out", key, name);
    }
  }
  return entries;
}

// A PreId of 0 or less means that the step waits for no other and may start at once.
GuideInfo NewGuideInfo(const GuideStaticData& step) {
  return {.Id = step.Id,
          .GuideState = step.PreId <= 0 ? GuideState::Active : GuideState::Deactive,
          .StaticData = step,
          .ExecuteCount = 0};
}

}  // namespace

// Stays at the limit of int instead of overflowing: 2147483647 plus 1 gives 2147483647. The sum is
// formed in a wider type, since signed overflow in int would be undefined.
int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}

// Holds are counted, so they may be nested, as when AutoRewards calls Reward.
SaveHold::SaveHold() { ++UserData->saveHolds_; }

SaveHold::~SaveHold() {
  PlayerProfile& profile = *UserData;
  // The count goes down first and in every case; only the last hold to end goes on, and only if a
  // save was asked for meanwhile.
  if (--profile.saveHolds_ > 0 || !profile.saveWaiting_) return;
  // Cleared before the save, so that the same request is not served again by the next hold.
  profile.saveWaiting_ = false;
  profile.SaveUserData();
}

int PlayerProfile::BattleUserLevel() const { return ProfilePort->BattleUserLevel(); }

void PlayerProfile::LoadUserData() {
  // Play goes on; the player hears once that progress is not being kept, and later saves try again.
  Preferences->ObserveFailures([] {
    EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, std::string(Texts::String_SaveFailed()));
  });
  // Comes before the reads below, which take their defaults, the guide steps and the default
  // weapons and maps from StaticDatas.
  StaticDatas->SetupConfigs();
  LoadCacheConfigs();
  IsPrivateAgree = ReadBool(Texts::PPKey_IsPrivateAgree, false);
  VerifyCodeCount = ReadInt(Texts::PPKey_VerifyCodeCount, 0);
  // Read before LoadDates, which clears it for a player who registered on an earlier day.
  IsNewUser = ReadBool(Texts::PPKey_IsNewUser, true);
  LoadDates();
  // The statistics are replaced as a whole or not at all: when none are stored or they cannot be
  // read, the manager keeps those it has.
  QuestsManager->GameStats = [&] {
    const std::optional<JsonNode> json = PreferenceJson::GetJson(Texts::PPKey_GameStats);
    if (!json) return QuestsManager->GameStats;
    try {
      return ReadStats(*json);
    } catch (const std::exception&) {
      return QuestsManager->GameStats;
    }
  }();
  LoadScalars();
  NewGainedWeaponIds = ReadObject<std::vector<int>>(Texts::PPKey_NewGainedWeaponIds);
  NewUnlockTalentIds = ReadObject<std::vector<int>>(Texts::PPKey_NewUnlockTalentIds);
  NewUnlockRoleIds = ReadObject<std::vector<int>>(Texts::PPKey_NewUnlockRoleIds);
  NewUnlockQuestIds = ReadObject<std::vector<int>>(Texts::PPKey_NewUnlockQuestIds);
  LoadGuideInfoDic();
  LoadTalentLevelDic();
  // A whole date, so that a launch a month later to the day is a new day too.
  if (!StoredDate::IsSameDay(LastLoginDate, CurrentLoginDate)) RefreshDailyData();
  LevelPassCountDic = ReadObject<std::map<int, int>>(Texts::PPKey_LevelPassCount);
  LevelPassTimeDic = ReadObject<std::map<int, int>>(Texts::PPKey_LevelPassTime);
  TroopVideoSeenCountDic = ReadObject<std::map<int, int>>(Texts::PPKey_TroopVideoSeenCountDic);
  UnlockedTroopIds = ReadObject<std::vector<int>>(Texts::PPKey_UnlockedTroopIds);
  WeaponVideoSeenCountDic = ReadObject<std::map<int, int>>(Texts::PPKey_WeaponVideoSeenCountDic);
  LoadWeaponOwnedList();
  LoadDefauleWeaponOwnedList();
  UnlockedMapIds = ReadObject<std::vector<int>>(Texts::PPKey_UnlockedMapIds);
  // Added after reading, so that an existing profile also gets maps that have since become default
  // ones.
  AddMissing(UnlockedMapIds, StaticDatas->DefaultMapIds);
  UnlockedMapLevelDict = ReadObject<std::map<int, int>>(Texts::PPKey_UnlockedMapLevelDict);
  LoadQuests();
  ChangedTouchFactor = ReadBool(Texts::PPKey_ChangedTouchFactor, false);
  TouchMoveFactor = ReadInt(Texts::PPKey_TouchMoveFactor, StaticDatas->DefaultTouchMoveFactorInt);
  PlayerCtrlDragSpeed = ReadFloat(Texts::PPKey_PlayerCtrlDragSpeed, StaticDatas->DefaultPlayerCtrlDragSpeed);
  NewMapUnlockTips = ReadObject<std::vector<int>>(Texts::PPKey_NewMapUnlockTips);
  // Comes last, because it replaces or extends values that the steps above have read.
  if (GameDataManager->SuperGame) ApplySuperGame();
}

void PlayerProfile::LoadDates() {
  // Taken once, so that all dates of this launch agree even when midnight passes during the
  // loading.
  const LocalTime now = Calendar::Now();
  // The fallback for a login that was never stored. It lies on another day than now, so a first
  // launch also counts as a new day: at 2025-03-10 12:00 it is 2025-03-09 00:00.
  const LocalTime yesterday = StoredDate::StartOfDay(now) - days(1);
  RegisterTime = ReadDate(Texts::PPKey_RegisterTime, now);
  // A player is new only on the day of registration. Without a stored date the registration is
  // now, and the flag stays as it was read.
  if (IsNewUser && !StoredDate::IsSameDay(RegisterTime, now)) IsNewUser = false;
  LoginTimes = SaturatingAdd(ReadInt(Texts::PPKey_LoginTimes, 0), 1);
  // Set here because WriteUserData does not write this count.
  Preferences->SetInt(Texts::PPKey_LoginTimes, LoginTimes);
  LastLoginDate = ReadDate(Texts::PPKey_LastLoginDate, yesterday);
  // The save writes this date under the key of the last login, so the next launch compares itself
  // with the present one.
  CurrentLoginDate = now;
  LastLoginRewardData = ReadDate(Texts::PPKey_LastLoginRewardData, yesterday);
  LoginRewardTimes = std::max(0, ReadInt(Texts::PPKey_LoginRewardTimes, 0));
  // The minutes may have a fraction: 2.5 minutes become 150000 milliseconds.
  const auto cooldown =
      duration_cast<milliseconds>(duration<double, std::ratio<60>>(StaticDatas->ChallengeCooldownMinutes));
  // Without a stored challenge the last one is put exactly one cooldown back, so a new profile
  // does not have to wait.
  LastChallengeDateTime = ReadDate(Texts::PPKey_LastChallengeDateTime, now - cooldown);
}

void PlayerProfile::LoadScalars() {
  Coin = ReadInt(Texts::CoinCount, StaticDatas->DefaultCoinCount);
  Energy = ReadInt(Texts::EnergyCount, 0);
  EnableVoice = ReadBool(Texts::IsEnableVoice, true);
  EnableShake = ReadBool(Texts::IsEnableShake, true);
  EnableSound = ReadBool(Texts::IsEnableSound, true);
  // Fixed, not read from the stored profile.
  IsCenterCrosshair = true;
  IsGDPRAgreed = ReadBool(Texts::IsGDPRAgreed, false);
  LoadSelectedActor();
  // Without a stored time the cycle starts now, so a new profile has no past time to be paid for.
  LastEarningCycleTime = ReadSeconds(Texts::PPKey_LastEarningCycleTime, MathUtils::GetCurrentTimeSecond());
  GrandTotalEarning = ReadInt(Texts::PPKey_GrandTotalEarning, 0);
  IsNewRateShown = ReadBool(Texts::IsNewRateShown, false);
  NewRatePanelShowTimes = ReadInt(Texts::NewRatePanelShowTimes, 0);
  ContinuousDeathTimes = ReadInt(Texts::PPKey_ContinuousDeathTimes, 0);
  LastLevelEnemyCount = ReadInt(Texts::PPKey_LastLevelEnemyCount, StaticDatas->RandomRewardDefaultEnemyCount);
  InfinityBigMapIndex = ReadInt(Texts::PPKey_InfinityBigMapIndex, 0);
  TotalADVideoCount = ReadInt(Texts::PPKey_TotalADVideoCount, 0);
}

void PlayerProfile::LoadSelectedActor() {
  int troopId = ReadInt(Texts::PPKey_SelectedActorId, StaticDatas->DefaultTroopId);
  // The hero spawns with this record, so one that the table lacks would fail every battle.
  if (!GameDataManager->GetTroopInfo(troopId)) troopId = StaticDatas->DefaultTroopId;
  UpdateSelectedActor(troopId);
}

// Works in three steps: keeps the stored states that pass the checks, adds a new state for each
// step without one, and then works out again which unfinished steps may start.
void PlayerProfile::LoadGuideInfoDic() {
  const std::vector<GuideStaticData>& steps = StaticDatas->GuideStaticDatas;
  const auto isStep = [&](int id) {
    return std::ranges::any_of(steps, [id](const auto& s) { return s.Id == id; });
  };
  GuideInfoDic.clear();
  for (auto& [id, info] : ReadEntries<GuideInfo>(Texts::PPKey_CacheGuideInfoDict)) {
    // A state must be of a step that exists, carry its own record, and close only steps that exist; one that
    // does not is the step's state on a new profile.
    const bool closesKnown =
        !info.StaticData.CloseIds || std::ranges::all_of(*info.StaticData.CloseIds, isStep);
    // The search through the states kept so far makes the first of two entries with the same id
    // win.
    if (!isStep(id) || id != info.Id || info.StaticData.Id != id || !closesKnown || FindGuideInfo(id))
      continue;
    GuideInfoDic.push_back(std::move(info));
  }
  // With nothing kept, the new states already have the right start value, so the recalculation
  // below is not needed.
  if (GuideInfoDic.empty()) {
    for (const GuideStaticData& step : steps) GuideInfoDic.push_back(NewGuideInfo(step));
    return;
  }
  for (const GuideStaticData& step : steps) {
    if (!FindGuideInfo(step.Id)) GuideInfoDic.push_back(NewGuideInfo(step));
  }
  // Steps that were under way start over: each waits for its prerequisite again.
  for (GuideInfo& info : GuideInfoDic) {
    if (info.GuideState == GuideState::Finished) continue;
    info.GuideState = GuideState::Deactive;
    // The prerequisite comes from the record stored with the state. A positive PreId that no state
    // has leaves the step Deactive.
    if (const GuideInfo* pre = FindGuideInfo(info.StaticData.PreId)) {
      if (pre->GuideState == GuideState::Finished) info.GuideState = GuideState::Active;
    } else if (info.StaticData.PreId <= 0) {
      info.GuideState = GuideState::Active;
    }
  }
}

// Null when no state has the id. The pointer leads into GuideInfoDic, so it must not be kept
// across a new load, which clears and refills the list.
GuideInfo* PlayerProfile::FindGuideInfo(int id) {
  const auto found = std::ranges::find(GuideInfoDic, id, &GuideInfo::Id);
  return found == GuideInfoDic.end() ? nullptr : &*found;
}

const GuideInfo* PlayerProfile::FindGuideInfo(int id) const {
  // Shares the search above; removing const does no harm here, as the search changes nothing.
  return const_cast<PlayerProfile*>(this)->FindGuideInfo(id);
}

// Afterwards the dictionary has one entry for each talent of the table and no others, with levels
// from 0 to the talent's maximum.
void PlayerProfile::LoadTalentLevelDic() {
  TalentLevelDict = ReadObject<std::map<int, int>>(Texts::PPKey_TalentLevelDic);
  // A level of a talent that the table lacks would count as bought.
  std::erase_if(TalentLevelDict,
                [](const auto& entry) { return !GameDataManager->TalentInfoDict.contains(entry.first); });
  TalentBuyTimes = 0;
  TalentBuyCoins = std::max(0, ReadInt(Texts::PPKey_TalentBuyCoins, 0));
  for (const auto& [id, talent] : GameDataManager->TalentInfoDict) {
    const auto found = TalentLevelDict.find(id);
    if (found == TalentLevelDict.end()) {
      TalentLevelDict[id] = 0;
      continue;
    }
    // A level the talent cannot have counts as none bought.
    if (found->second < 0 || found->second > talent->GetMaxLevel()) found->second = 0;
    // Only raises the talent: a stored level below the one it already has leaves it unchanged.
    if (found->second > talent->level) talent->UpdateTalentLevel(found->second);
  }
  // The number of purchases is not stored but summed from the levels: levels 2, 0 and 3 give 5. It
  // has to follow the corrections above, or levels that were reset would still count.
  for (const auto& [id, level] : TalentLevelDict)
    TalentBuyTimes = SaturatingAdd(TalentBuyTimes, std::max(0, level));
}

void PlayerProfile::LoadWeaponOwnedList() {
  GainedWeaponIds = ReadObject<std::vector<int>>(Texts::PPKey_GainedWeaponIds);
  UnlockedWeaponIds = ReadObject<std::vector<int>>(Texts::PPKey_UnlockedWeaponIds);
  // Without a weapon table the stored lists stay as they were read.
  if (!GameDataManager->WeaponInfos) return;
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) {
    if (IsWeaponUnlocked(weapon.ID)) continue;
    if (weapon.isLocked == 1) {
      UnlockedWeaponIds.push_back(weapon.ID);
    } else if (weapon.UnlockType == WeaponUnlockType::TotalADTimes &&
               GetWeaponUnlockADTimes(weapon.ID) <= 0) {
      UnlockWeapon(weapon.ID, false);
    }
  }
}

// For both lists the defaults are added to what was stored, so that an existing profile also
// receives new default weapons.
void PlayerProfile::LoadDefauleWeaponOwnedList() {
  UnlockedDefaultWeaponIds = ReadObject<std::vector<int>>(Texts::PPKey_UnlockedDefaultWeaponIds);
  AddMissing(UnlockedDefaultWeaponIds, StaticDatas->DefaultWeaponIds);
  ActivedDefaultWeaponIds = ReadObject<std::vector<int>>(Texts::PPKey_ActivedDefaultWeaponIds);
  AddMissing(ActivedDefaultWeaponIds, StaticDatas->DefaultActiveWeaponIds);
}

// Keeps only states whose quest is still in the table. What is left out has no state afterwards,
// and UpdateQuests then adds a new one for quests of the default accept type.
void PlayerProfile::LoadQuests() {
  QuestsDynamicInfoDic.clear();
  for (auto& [id, info] : ReadEntries<QuestsDynamicInfo>(Texts::PPKey_QuestsDynamicInfoDic)) {
    if (!GameDataManager->QuestsStaticDataDic.contains(id)) {
      Log::Info("remove:{}", id);
      continue;
    }
    // A state that is not its quest's starts over as a new one.
    if (info.Id != id) continue;
    QuestsDynamicInfoDic[id] = std::move(info);
  }
}

// Changes only the values in memory; the next save stores them like any other progress.
void PlayerProfile::ApplySuperGame() {
  UnlockedTroopIds.clear();
  for (const auto& [id, troop] : GameDataManager->TroopInfoDic) UnlockedTroopIds.push_back(id);
  for (const auto& [id, weapon] : GameDataManager->WeaponInfoDict) AddMissing(UnlockedWeaponIds, {id});
  for (const auto& [id, soul] : GameDataManager->SoulInfoDict) {
    if (!IsDefaultWeaponUnlocked(id)) UnlockDefaultWeapon(soul->addEvolvedWeapon);
  }
  UnlockedMapIds.clear();
  for (const auto& [id, map] : GameDataManager->BigMapInfoDic) {
    UnlockedMapIds.push_back(id);
    UnlockedMapLevelDict[id] = 1;
  }
  // Puts the ids in ascending order, whatever order the dictionary gave them in.
  std::ranges::sort(UnlockedMapIds);
  StaticDatas->ReliveMaxTimesPerSubLevel = -1;
  Coin = Random::Range(kSuperGameCoinLow, kSuperGameCoinHigh);
}

// During a hold the request is only noted; several requests lead to one save, which writes the
// values as they are when the last hold ends.
void PlayerProfile::SaveUserData() {
  if (saveHolds_ > 0) {
    saveWaiting_ = true;
    return;
  }
  WriteUserData();
  // Logged only when the flush succeeds; failures go to the observer that LoadUserData sets.
  if (Preferences->Flush()) Log::Info("save data!");
}

// Only sets the values; they are kept for good once the caller flushes them. A new stored field
// needs a line here and a matching read under the same key and of the same type, or the reader
// falls back.
void PlayerProfile::WriteUserData() {
  namespace T = Texts;
  WriteBool(T::PPKey_IsPrivateAgree, IsPrivateAgree);
  Preferences->SetInt(T::PPKey_VerifyCodeCount, VerifyCodeCount);
  WriteBool(T::PPKey_IsNewUser, IsNewUser);
  WriteDate(T::PPKey_RegisterTime, RegisterTime);
  Preferences->SetInt(T::PPKey_SelectedActorId, SelectedTroopId);
  // The default format gives the shortest text that reads back as the same double, and ReadSeconds
  // accepts only text.
  Preferences->SetString(T::PPKey_LastEarningCycleTime, fmt::format("{}", LastEarningCycleTime));
  Preferences->SetInt(T::PPKey_GrandTotalEarning, GrandTotalEarning);
  WriteBool(T::IsNewRateShown, IsNewRateShown);
  Preferences->SetInt(T::NewRatePanelShowTimes, NewRatePanelShowTimes);
  WriteObject(T::PPKey_UnlockedTroopIds, UnlockedTroopIds);
  WriteObject(T::PPKey_TroopVideoSeenCountDic, TroopVideoSeenCountDic);
  WriteObject(T::PPKey_WeaponVideoSeenCountDic, WeaponVideoSeenCountDic);
  // An object keyed by id, the form that ReadEntries expects, although the states are held as a
  // list.
  TableJson guides = TableJson::object();
  for (const GuideInfo& info : GuideInfoDic) guides[std::to_string(info.Id)] = WriteTableValue(info);
  PreferenceJson::SetJson(T::PPKey_CacheGuideInfoDict, guides);
  // Stores this launch's date, not LastLoginDate; otherwise each launch would be compared with an
  // old login and refresh the daily data again.
  WriteDate(T::PPKey_LastLoginDate, CurrentLoginDate);
  WriteDate(T::PPKey_LastLoginRewardData, LastLoginRewardData);
  Preferences->SetInt(T::PPKey_LoginRewardTimes, LoginRewardTimes);
  WriteObject(T::PPKey_LevelPassCount, LevelPassCountDic);
  WriteObject(T::PPKey_LevelPassTime, LevelPassTimeDic);
  WriteObject(T::PPKey_QuestsDynamicInfoDic, QuestsDynamicInfoDic);
  Preferences->SetInt(T::PPKey_ContinuousDeathTimes, ContinuousDeathTimes);
  WriteObject(T::PPKey_NewGainedWeaponIds, NewGainedWeaponIds);
  WriteObject(T::PPKey_NewUnlockTalentIds, NewUnlockTalentIds);
  WriteObject(T::PPKey_NewUnlockRoleIds, NewUnlockRoleIds);
  WriteObject(T::PPKey_NewUnlockQuestIds, NewUnlockQuestIds);
  Preferences->SetInt(T::PPKey_TotalADVideoCount, TotalADVideoCount);
  // Coins of a claim that are still flying are saved as if they had arrived: 100 coins with 50
  // pending are stored as 150. If the game closes before the timer fires, the player keeps them,
  // as the quest is already marked Rewarded.
  Preferences->SetInt(T::CoinCount, SaturatingAdd(Coin, PendingCoinCredit));
  Preferences->SetInt(T::EnergyCount, Energy);
  Preferences->SetInt(T::PPKey_CurrentSelectedSlotId, CurrentSelectedSlotId);
  WriteBool(T::IsEnableVoice, EnableVoice);
  WriteBool(T::IsEnableShake, EnableShake);
  WriteBool(T::IsEnableSound, EnableSound);
  WriteBool(T::IsGDPRAgreed, IsGDPRAgreed);
  Preferences->SetInt(T::PPKey_LastLevelEnemyCount, LastLevelEnemyCount);
  Preferences->SetInt(T::PPKey_InfinityBigMapIndex, InfinityBigMapIndex);
  WriteBool(T::PPKey_ChangedTouchFactor, ChangedTouchFactor);
  Preferences->SetInt(T::PPKey_TouchMoveFactor, TouchMoveFactor);
  Preferences->SetFloat(T::PPKey_PlayerCtrlDragSpeed, PlayerCtrlDragSpeed);
  // While no map has been played, the id stored earlier stays as it is.
  if (LastPlayMapId >= 1) Preferences->SetInt(T::PPKey_LastPlayMapId, LastPlayMapId);
  WriteObject(T::PPKey_NewMapUnlockTips, NewMapUnlockTips);
  WriteObject(T::PPKey_UnlockedMapIds, UnlockedMapIds);
  WriteObject(T::PPKey_UnlockedMapLevelDict, UnlockedMapLevelDict);
  WriteObject(T::PPKey_UnlockedWeaponIds, UnlockedWeaponIds);
  WriteObject(T::PPKey_GainedWeaponIds, GainedWeaponIds);
  WriteObject(T::PPKey_UnlockedDefaultWeaponIds, UnlockedDefaultWeaponIds);
  WriteObject(T::PPKey_ActivedDefaultWeaponIds, ActivedDefaultWeaponIds);
  WriteObject(T::PPKey_TalentLevelDic, TalentLevelDict);
  Preferences->SetInt(T::PPKey_TalentBuyCoins, TalentBuyCoins);
  WriteDate(T::PPKey_LastChallengeDateTime, LastChallengeDateTime);
  // Battle statistics are not saved; they last until the next battle begins.
  PreferenceJson::SetJson(T::PPKey_GameStats, WriteStats(QuestsManager->GameStats));
}

void PlayerProfile::LoadCacheConfigs() {
  // The present values are the fallback, so a missing or unreadable object does not empty them.
  configValues = PreferenceJson::GetObject("configValues", configValues);
  StaticDatas->ReadCacheConfigs();
}

// Flushes at once, since a SaveHold delays only SaveUserData.
void PlayerProfile::SaveCacheConfigs() {
  PreferenceJson::SetObject("configValues", configValues);
  Preferences->Flush();
}

// For an unknown key the setter is not called, so the caller's value stays as it was, and false
// tells so.
bool PlayerProfile::ReadCacheValue(std::string_view key, const ConfigSetter& setter) const {
  const auto found = configValues.find(std::string(key));
  if (found == configValues.end()) return false;
  setter(found->second);
  return true;
}

// Changes the value in memory only; SaveCacheConfigs has to follow for it to be stored.
void PlayerProfile::WriteCacheValue(std::string_view key, std::string_view value) {
  configValues[std::string(key)] = value;
}

}  // namespace drevomil
