/// A row of the quest table: conditions on the game's statistics and the rewards for meeting them.
#pragma once

#include <string>
#include <vector>

#include "core/CompareType.h"
#include "data/records/RewardInfo.h"

namespace drevomil {

/// Statistic kinds. Those above `GameStats` last a lifetime, the others one battle.
enum class CompleteType {
  Level = 0,
  Map = 1,
  Live = 2,
  DefaultWeapon = 3,
  UpgradeWeapon = 4,
  WeaponCount = 5,
  HealthRecover = 6,
  GetCoin = 7,
  Destroy = 8,
  Pick = 9,
  Kill = 10,
  Hard = 11,
  GameStats = 100,
  TotalKill = 101,
  TotalHealthRecover = 102,
  TotalPick = 103,
  Completed = 110
};
enum class AcceptType { Default, Daily };

struct QuestConditionInfo {
  static void Describe(TableFields<QuestConditionInfo>& fields);

  CompleteType Type = CompleteType::Level;
  /// -1 is the kind's total over all ids.
  int Id = -1;
  int Count = 0;
  CompareType Comparer = CompareType::EGreater;
};

struct QuestRewardInfo {
  static void Describe(TableFields<QuestRewardInfo>& fields);

  RewardType Type = RewardType::GiftBag;
  int Id = -1;
  int Quality = 0;
  int Count = 1;
};

struct QuestsStaticData {
  static void Describe(TableFields<QuestsStaticData>& fields);

  int Id = 0;
  std::string DescTip;
  std::string DescTipColor;
  std::string Desc;
  drevomil::AcceptType AcceptType = AcceptType::Default;
  std::vector<QuestConditionInfo> Conditions;
  std::vector<QuestRewardInfo> Rewards;
};

}  // namespace drevomil
