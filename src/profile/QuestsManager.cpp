/*
 * Turns reported statistics into finished quests and pays out their rewards. OnQuestEvent gathers
 * values by kind and id in one of two stores; the checks compare them with a quest's conditions
 * and move it from Doing to Finished, and Reward moves it on to Rewarded. Recording a value does
 * not check the quests: that waits for Check or UpdateQuests. The quest states and the list of
 * newly finished ids live in UserData, while the statistics live in the manager, from which the
 * profile saves GameStats alone.
 */
#include "profile/QuestsManager.h"

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "core/TimerDelay.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/GameHelperRewards.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"

namespace drevomil {
namespace {

constexpr std::string_view kRewardMethod = "成就奖励";
constexpr std::string_view kRewardSource = "成就";

// The first reward has no number: indexes 0, 1 and 2 give "reward", "reward1" and "reward2".
std::string RewardPrefix(std::size_t index) {
  return index == 0 ? "reward" : "reward" + std::to_string(index);
}

// Gives the new value without storing it. With 5 stored, a reported 3 gives 8 when adding and 5
// otherwise. The first value of an id is taken as it is, even a negative one, since there is no 0
// to compare it with.
int Merge(const std::map<int, int>& values, int id, int value, bool add) {
  const auto found = values.find(id);
  if (found == values.end()) return value;
  return add ? SaturatingAdd(found->second, value) : std::max(found->second, value);
}

/// Credits the coins of a claim whose coins are on their way; a save meanwhile counts them as credited.
void CreditLater(int count) {
  UserData->PendingCoinCredit = SaturatingAdd(UserData->PendingCoinCredit, count);
  TimerDelay::Schedule(kQuestCoinCreditDelay, [count] {
    // Lowered before the coins are collected, so that a save set off by the collecting does not
    // count them twice.
    UserData->PendingCoinCredit = SaturatingAdd(UserData->PendingCoinCredit, -count);
    Wallet->CollectCoin(count, kRewardMethod, kRewardSource, true, true);
  });
}

// Relies on the order of the enumerators: GameStats itself and the kinds before it belong to one
// battle, so the place where a new kind is inserted decides its store.
bool IsLifetime(CompleteType type) {
  return static_cast<int>(type) > static_cast<int>(CompleteType::GameStats);
}

}  // namespace

QuestStats& QuestsManagerState::StatsOf(CompleteType type) {
  return IsLifetime(type) ? GameStats : battleStats;
}

const QuestStats& QuestsManagerState::StatsOf(CompleteType type) const {
  return IsLifetime(type) ? GameStats : battleStats;
}

// Each event also goes into the entry -1. Adding 2 for id 7 and then 3 for id 9 leaves 7 at 2, 9
// at 3 and -1 at 5; without adding, -1 holds the largest value of any id.
void QuestsManagerState::OnQuestEvent(CompleteType type, int id, int value, bool add) {
  std::map<int, int>& values = StatsOf(type)[type];
  values[-1] = Merge(values, -1, value, add);
  // An event reported for -1 itself has been merged above; merging it again would add it twice.
  if (id != -1) values[id] = Merge(values, id, value, add);
}

// All conditions must hold, and a quest without conditions passes. A statistic that was never
// reported fails its condition, even one that a value of 0 would meet.
bool QuestsManagerState::Check(const QuestsDynamicInfo& info) const {
  for (const QuestConditionInfo& condition : info.StaticData.Conditions) {
    const QuestStats& stats = StatsOf(condition.Type);
    const auto kind = stats.find(condition.Type);
    if (kind == stats.end()) return false;
    const auto value = kind->second.find(condition.Id);
    if (value == kind->second.end()) return false;
    if (!GameHelper::DoCompareByType(condition.Comparer, value->second, condition.Count)) return false;
  }
  return true;
}

void QuestsManagerState::UpdateQuests() {
  if (!GameDataManager->QuestsStaticDatas) return;
  bool added = true;
  // A state added in one pass is checked in the next, so a new quest whose conditions already hold
  // finishes within this call. A pass that adds nothing ends the loop.
  while (added) {
    added = false;
    for (const QuestsStaticData& row : *GameDataManager->QuestsStaticDatas) {
      // Quests of other accept types get no state here, and a state they already have is neither
      // refreshed nor checked.
      if (row.AcceptType != AcceptType::Default) continue;
      const auto found = UserData->QuestsDynamicInfoDic.find(row.Id);
      if (found == UserData->QuestsDynamicInfoDic.end()) {
        AddQuestDynamicInfo(row);
        added = true;
        continue;
      }
      QuestsDynamicInfo& state = found->second;
      // The stored copy of the row gives way to the table's, so the check below and a later claim
      // use the present conditions and rewards.
      state.StaticData = row;
      if (state.QuestsState == QuestsState::Doing && Check(state)) {
        state.QuestsState = QuestsState::Finished;
        ReportFinishEvent(row);
      }
    }
  }
}

// Puts a fresh state in the profile and overwrites one already there, progress included;
// UpdateQuests therefore calls it only for ids that have none.
QuestsDynamicInfo& QuestsManagerState::AddQuestDynamicInfo(const QuestsStaticData& data) {
  QuestsDynamicInfo& info = UserData->QuestsDynamicInfoDic[data.Id];
  info = {.Id = data.Id,
          .QuestsState = data.AcceptType == AcceptType::Default ? QuestsState::Doing : QuestsState::Unaccept,
          .Progress = 0,
          .StaticData = data,
          .ParamsCompletedList = {}};
  return info;
}

void QuestsManagerState::Check() {
  // Works on the rows kept in the states, not on the table. The state changes before the events go
  // out, so their handlers already see the quest as Finished.
  for (auto& [id, state] : UserData->QuestsDynamicInfoDic) {
    if (state.QuestsState != QuestsState::Doing || !Check(state)) continue;
    state.QuestsState = QuestsState::Finished;
    ReportFinishEvent(state.StaticData);
    EventDispatcher::TriggerEvent(Texts::EventUpdateQuestsItem, id);
  }
  // Sent once after the loop, even when no quest has finished.
  UpdateHasFinished();
}

void QuestsManagerState::ReportFinishEvent(const QuestsStaticData& data) {
  std::vector<int>& unseen = UserData->NewUnlockQuestIds;
  // An id is listed once, however often it is reported.
  if (std::ranges::find(unseen, data.Id) == unseen.end()) unseen.push_back(data.Id);
  AnalyticsPairs pairs;
  for (std::size_t i = 0; i < data.Rewards.size(); ++i) {
    const QuestRewardInfo& reward = data.Rewards[i];
    const std::string name = GameHelper::GetRewardName(reward.Type, reward);
    const std::string prefix = RewardPrefix(i);
    pairs.emplace_back(prefix + "_type", name);
    pairs.emplace_back(prefix + "_name", name);
    pairs.emplace_back(prefix + "_num", reward.Count);
  }
  pairs.emplace_back("achieve_id", data.Id);
  // The same event is sent again with status 1 when the quest is claimed.
  pairs.emplace_back("status", 0);
  ProfilePort->QNLogEvent("qz_get_achieves", pairs);
}

void QuestsManagerState::UpdateHasFinished() { EventDispatcher::TriggerEvent(Texts::EventUpdateQuestsPanel); }

// Pays one reward and gives back the name and number for the analytics event. A weapon or map that
// the tables lack is reported with an empty name and 0, though the unlock is still called.
void QuestsManagerState::Grant(const QuestRewardInfo& reward, Vector3 pos, std::string& name, int& number) {
  const auto weapon = GameDataManager->WeaponInfoDict.find(reward.Id);
  const bool weaponExists = weapon != GameDataManager->WeaponInfoDict.end();
  const BigMapInfo* map = GameDataManager->GetMapInfo(reward.Id);
  switch (reward.Type) {
    case RewardType::Coin:
      // A zero position means that no button was pressed: there is nothing to fly from, so the
      // coins are credited at once.
      if (pos == Vector3(0)) {
        Wallet->CollectCoin(reward.Count, kRewardMethod, kRewardSource, true, true);
      } else {
        CreditLater(reward.Count);
        // Without a coin icon on the screen the coins fly to the zero position.
        const Vector3 target = ProfilePort->CoinIconPosition().value_or(Vector3(0));
        EventDispatcher::TriggerEvent(Texts::EventSpawnUICoins,
                                      EasyDiamondParameter(pos, target, CurrencyType::Coin, 0, false));
      }
      name = Texts::RewardTypeName(RewardType::Coin);
      number = reward.Count;
      return;
    case RewardType::Weapon:
    case RewardType::DefaultWeapon:
      if (reward.Type == RewardType::Weapon) {
        UserData->UnlockWeapon(reward.Id, true);
      } else {
        UserData->UnlockDefaultWeapon(reward.Id);
      }
      name = weaponExists ? weapon->second->name : "";
      number = weaponExists ? 1 : 0;
      return;
    case RewardType::Map:
      UserData->UnlockedMap(reward.Id, 0);
      name = map ? map->Name() : "";
      number = map ? 1 : 0;
      return;
    case RewardType::Hard:
      UserData->UnlockedMap(reward.Id, 1);
      name = map ? std::string(Texts::RewardTypeName(RewardType::Hard)) + " " + map->Name() : "";
      number = map ? 1 : 0;
      return;
    // Other kinds grant nothing here and leave the name as the caller set it.
    default:
      number = 0;
      return;
  }
}

std::vector<QuestRewardInfo> QuestsManagerState::Reward(int id, Vector3 pos) {
  const auto found = UserData->QuestsDynamicInfoDic.find(id);
  // Only a finished quest pays, and only once.
  if (found == UserData->QuestsDynamicInfoDic.end() || found->second.QuestsState != QuestsState::Finished) {
    return {};
  }
  // Puts off any save asked for while the rewards are paid, so that none is written with the quest
  // marked as claimed but part of its rewards still missing.
  const SaveHold hold;
  QuestsDynamicInfo& state = found->second;
  // Set before anything is granted: a second claim of this id made by an event handler meanwhile
  // finds it no longer Finished and gets nothing.
  state.QuestsState = QuestsState::Rewarded;
  AnalyticsPairs pairs;
  const std::vector<QuestRewardInfo>& rewards = state.StaticData.Rewards;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    std::string name;
    int number = 0;
    Grant(rewards[i], pos, name, number);
    const std::string prefix = RewardPrefix(i);
    pairs.emplace_back(prefix + "_type", GameHelper::GetRewardName(rewards[i].Type, rewards[i]));
    pairs.emplace_back(prefix + "_name", name);
    pairs.emplace_back(prefix + "_num", number);
  }
  pairs.emplace_back("achieve_id", id);
  pairs.emplace_back("status", 1);
  ProfilePort->QNLogEvent("qz_get_achieves", pairs);
  UpdateHasFinished();
  return rewards;
}

std::vector<QuestRewardInfo> QuestsManagerState::AutoRewards() {
  const SaveHold hold;
  // The ids are gathered first because Reward changes the states and triggers events, which should
  // not happen in the middle of a walk through the map.
  std::vector<int> finished;
  for (const auto& [id, state] : UserData->QuestsDynamicInfoDic) {
    if (state.QuestsState == QuestsState::Finished) finished.push_back(id);
  }
  std::vector<QuestRewardInfo> all;
  // Reward takes its own hold inside this one; the count of holds joins the saves of all claims
  // into one at the end.
  for (const int id : finished) std::ranges::copy(Reward(id, Vector3(0)), std::back_inserter(all));
  return all;
}

int QuestsManagerState::GetFinishedOrRewardedCount() const {
  return static_cast<int>(std::ranges::count_if(UserData->QuestsDynamicInfoDic, [](const auto& entry) {
    return entry.second.QuestsState == QuestsState::Finished ||
           entry.second.QuestsState == QuestsState::Rewarded;
  }));
}

// Null for a quest without a state. The pointer leads into the profile's map, so later changes to
// the state show through it.
const QuestsDynamicInfo* QuestsManagerState::GetQuestsDynamicInfo(int questId) const {
  const auto found = UserData->QuestsDynamicInfoDic.find(questId);
  return found == UserData->QuestsDynamicInfoDic.end() ? nullptr : &found->second;
}

}  // namespace drevomil
