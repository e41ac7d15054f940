/// The quests, shown to the player as achievements, and the statistics that finish them: one battle's and
/// the lifetime's. Every part of the game reports statistics through `OnQuestEvent`; the quest states live
/// in the profile.
///
///     QuestsManager->OnQuestEvent(CompleteType::Kill, troopId, 1, true);
#pragma once

#include <vector>

#include "engine/PerRun.h"
#include "engine/math/Math.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

class QuestsManagerState {
 public:
  void Init() { UpdateQuests(); }
  /// Gives every quest of the table that has none a state, and finishes those whose conditions hold.
  void UpdateQuests();
  QuestsDynamicInfo& AddQuestDynamicInfo(const QuestsStaticData& data);
  /// Kinds above `GameStats` count for a lifetime. `add` sums the values, else the largest one stays.
  void OnQuestEvent(CompleteType type, int id, int value, bool add);
  bool Check(const QuestsDynamicInfo& info) const;
  /// Finishes every running quest whose conditions hold.
  void Check();
  void ReportFinishEvent(const QuestsStaticData& data);
  void UpdateHasFinished();
  /// Claims a finished quest. From a button (`pos` not zero) the coins fly from `pos` and are credited 1.5 s
  /// later; a quest that is not finished grants nothing and gives an empty list.
  std::vector<QuestRewardInfo> Reward(int id, Vector3 pos);
  /// Claims every finished quest at once; their rewards in claim order.
  std::vector<QuestRewardInfo> AutoRewards();
  int GetFinishedOrRewardedCount() const;
  const QuestsDynamicInfo* GetQuestsDynamicInfo(int questId) const;
  void OnEnterBattle() { battleStats.clear(); }
  void OnExitBattle() { Check(); }
  void UpdateDailyQuests() {}
  void UpdateAcceptQuests() {}

  QuestStats battleStats;
  QuestStats GameStats;

 private:
  QuestStats& StatsOf(CompleteType type);
  const QuestStats& StatsOf(CompleteType type) const;
  void Grant(const QuestRewardInfo& reward, Vector3 pos, std::string& name, int& number);
};

inline constexpr PerRun<QuestsManagerState> QuestsManager;

/// Seconds between a claim from a button and the credit of its coins, while they fly.
inline constexpr float kQuestCoinCreditDelay = 1.5f;

}  // namespace drevomil
