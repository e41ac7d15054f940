/// A reward outside the quest table: level-up and chest offers, sign-in days, idle earnings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/MapRecords.h"

namespace drevomil {

enum class RewardType { GiftBag, Coin, EXP, Weapon, Prop, Map, DefaultWeapon, EvolveWeapon, Hard };

struct RewardInfo {
  static void Describe(TableFields<RewardInfo>& fields);

  RewardType Type = RewardType::GiftBag;
  int Count = 1;
  int Id = 0;
  drevomil::SuperFireType SuperFireType = SuperFireType::Thunderbolt;
  std::string RewardDesc;
  /// What a gift bag holds; none for other rewards.
  std::optional<std::vector<RewardInfo>> GiftBagRewards;
};

}  // namespace drevomil
