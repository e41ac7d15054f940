// What a level-up offers and a chest holds, and the granting of the chosen rewards.
#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/Extensions.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

inline constexpr int kFallbackFirst = 1010;
inline constexpr int kFallbackSecond = 808;
inline constexpr int kChestCoinText = 1011;
inline constexpr int kChestCoins = 50;

// Gives the shared table record, or null for an unknown id. An owned weapon's own copy, with its
// level, comes from the hero's GetSlotInfo instead.
const WeaponInfo* Record(int id) {
  auto found = GameDataManager->WeaponInfoDict.find(id);
  return found != GameDataManager->WeaponInfoDict.end() ? found->second : nullptr;
}

/// Candidate ids and their summed weight.
struct Pool {
  std::vector<int> ids;
  int weight = 0;

  // Add an id only once: Take erases every copy of it but subtracts its weight a single time.
  void Add(const WeaponInfo& info) {
    ids.push_back(info.ID);
    weight += info.rarity;
  }
  bool Has(int id) const { return std::ranges::find(ids, id) != ids.end(); }
  void Take(const WeaponInfo& info) {
    std::erase(ids, info.ID);
    weight -= info.rarity;
  }
};

/// The weighted walk: a record whose weight the draw lands in is offered to `accept`; a refused one passes
/// the draw on, unchanged, to those after it.
template <class Accept>
const WeaponInfo* Walk(const std::vector<const Pool*>& pools, int total, Accept accept) {
  // With rarities 5, 3 and 2 the total is 10. A draw of 5 lands on the first, since only a greater
  // draw moves on. A draw of 6 leaves 1 and lands on the second, and 9 leaves 4, then 1, and lands
  // on the third.
  int r = Random::Range(0, total);
  for (const Pool* pool : pools) {
    for (int id : pool->ids) {
      const WeaponInfo* info = Record(id);
      if (!info) continue;
      if (r > info->rarity) {
        r -= info->rarity;
        continue;
      }
      if (accept(*info)) return info;
    }
  }
  // Reached when every record from the landing point on was refused or missing. The walk does not
  // wrap round to the start, so callers must handle null.
  return nullptr;
}

RewardInfo WeaponReward(const WeaponInfo& info) {
  RewardInfo reward;
  reward.Type = RewardType::Weapon;
  reward.Count = 1;
  reward.Id = info.ID;
  reward.RewardDesc = info.description;
  return reward;
}

// An unknown prop id still yields a reward, with its description left unset.
RewardInfo PropReward(int id) {
  RewardInfo reward;
  reward.Type = RewardType::Prop;
  reward.Count = 1;
  reward.Id = id;
  if (const PropInfo* info = GameDataManager->GetPropInfo(id)) reward.RewardDesc = info->Desc;
  return reward;
}

// Looks through the weapon slots only; equipment is not considered.
bool OwnsWeapon(const Agent& hero, int id) {
  return std::ranges::any_of(hero.slotWeapons, [id](const auto& info) { return info->ID == id; });
}

bool AtLastLevel(const WeaponInfo& info) { return !info.IsWeaponUpgradeable(); }

}  // namespace

// Sorts the candidates into four pools, new or upgradeable and weapon or equipment, then draws
// from them by weight without replacement. `rewardWeaponCount` is the number of drawn entries and
// stays 0 when the fallback props are offered.
std::vector<RewardInfo> GameWorld::GetBattleRewards(int& rewardWeaponCount) {
  rewardWeaponCount = 0;
  std::vector<RewardInfo> offer;
  if (!CurrentPlayer) return offer;
  const Agent& hero = *CurrentPlayer;
  const int wFree = hero.WeaponSlotEmptyCount();
  const int eFree = hero.EquipSlotEmptyCount();
  // A copy, so that the additions and the shuffle below leave the profile's own list alone.
  std::vector<int> candidates = UserData->UnlockedWeaponIds;
  for (const auto* slots : {&hero.slotWeapons, &hero.slotEquips}) {
    for (const auto& info : *slots) {
      // Owned items join even when they are not in the unlocked list, so they can still be
      // upgraded. The search keeps out duplicates, which would count an item's weight twice.
      if (std::ranges::find(candidates, info->ID) == candidates.end()) candidates.push_back(info->ID);
    }
  }
  // A refused draw falls to the next acceptable record in list order. Shuffling keeps that from
  // favouring the same ids each time.
  Extensions::Shuffle(candidates);
  Pool newWeapons, weaponUps, newEquips, equipUps;
  for (int id : candidates) {
    const WeaponInfo* info = Record(id);
    if (!info) continue;
    // The table record decides the kind of item, while the hero's copy decides whether a further
    // level is left.
    const std::shared_ptr<WeaponInfo> owned = hero.GetSlotInfo(id);
    if (info->weaponType == WeaponType::Weapon || info->weaponType == WeaponType::SuperWeapon) {
      if (owned && owned->weaponType != WeaponType::Equip) {
        if (owned->IsWeaponUpgradeable()) weaponUps.Add(*info);
      } else if (wFree >= 1 && !(info->addEvolvedWeapon >= 1 && OwnsWeapon(hero, info->addEvolvedWeapon))) {
        newWeapons.Add(*info);
      }
    } else if (info->weaponType == WeaponType::Equip) {
      if (owned) {
        if (owned->IsWeaponUpgradeable()) equipUps.Add(*info);
      } else if (eFree >= 1) {
        newEquips.Add(*info);
      }
    }
  }
  for (int draw = 0; draw < StaticDatas->BattleRewardCount; ++draw) {
    std::vector<const Pool*> pools;
    int total = 0;
    // Worked out again on each draw, because Take may have emptied a pool in the meantime.
    const bool useNewWeapons = wFree >= 1 && !newWeapons.ids.empty();
    const bool useNewEquips = eFree >= 1 && !newEquips.ids.empty();
    if (useNewWeapons) pools.push_back(&newWeapons), total += newWeapons.weight;
    if (!weaponUps.ids.empty()) pools.push_back(&weaponUps), total += weaponUps.weight;
    if (useNewEquips) pools.push_back(&newEquips), total += newEquips.weight;
    if (!equipUps.ids.empty()) pools.push_back(&equipUps), total += equipUps.weight;
    const bool newWeaponAllowed = wFree >= 1 && useNewWeapons && newWeapons.weight >= 1;
    const bool newEquipAllowed = eFree >= 1 && useNewEquips && newEquips.weight >= 1;
    Pool* from = nullptr;
    const WeaponInfo* hit = Walk(pools, total, [&](const WeaponInfo& info) {
      if (info.weaponType != WeaponType::Equip) {
        // The comma expression stores the pool and returns true, so `from` is set whenever Walk
        // returns a record.
        if (weaponUps.Has(info.ID)) return from = &weaponUps, true;
        // A super weapon the hero does not own adds to the pool's weight but is refused here, so
        // it is never offered as new.
        if (!newWeaponAllowed || info.weaponType == WeaponType::SuperWeapon || !newWeapons.Has(info.ID))
          return false;
        return from = &newWeapons, true;
      }
      if (equipUps.Has(info.ID)) return from = &equipUps, true;
      if (!newEquipAllowed || !newEquips.Has(info.ID)) return false;
      return from = &newEquips, true;
    });
    // A draw that finds nothing is not repeated, so the offer may hold fewer than
    // BattleRewardCount entries.
    if (!hit) continue;
    // Removing the record keeps the same item from appearing twice in one offer.
    from->Take(*hit);
    offer.push_back(WeaponReward(*hit));
    ++rewardWeaponCount;
  }
  if (offer.empty()) {
    rewardWeaponCount = 0;
    offer = {PropReward(kFallbackFirst), PropReward(kFallbackSecond)};
  }
  return offer;
}

// Fills the chest in order of worth: at most one evolution, then upgrades of owned items, then
// coins. If 3 are wanted and there is one evolution and one upgrade, the last entry is coins.
std::vector<RewardInfo> GameWorld::GetChestRewards(const PropInfo& chest) {
  std::vector<RewardInfo> contents;
  if (!CurrentPlayer || chest.Params.empty()) return contents;
  const Agent& hero = *CurrentPlayer;
  const int wanted = chest.Params[0];
  int n = wanted;
  std::vector<int> candidates;
  for (const auto* slots : {&hero.slotWeapons, &hero.slotEquips}) {
    for (const auto& info : *slots) {
      if (std::ranges::find(candidates, info->ID) == candidates.end()) candidates.push_back(info->ID);
    }
  }
  Extensions::Shuffle(candidates);
  Pool weaponUps, equipUps;
  std::vector<std::shared_ptr<WeaponInfo>> evolutions;
  const auto isCandidate = [&](int id) {
    return std::ranges::any_of(evolutions, [id](const auto& info) { return info->ID == id; });
  };
  // Equipment counts as a partner at any level, but a weapon must be at its last level and not be
  // a candidate itself. When two finished weapons name each other, the one the shuffle puts first
  // is listed and the other is refused.
  const auto partnerCounts = [&](int partnerId) {
    const std::shared_ptr<WeaponInfo> partner = hero.GetSlotInfo(partnerId);
    if (!partner) return false;
    if (partner->weaponType == WeaponType::Equip) return true;
    return partner->weaponType == WeaponType::Weapon && AtLastLevel(*partner) && !isCandidate(partner->ID);
  };
  for (int id : candidates) {
    const std::shared_ptr<WeaponInfo> owned = hero.GetSlotInfo(id);
    if (!owned || !Record(id)) continue;
    if (owned->weaponType == WeaponType::Weapon || owned->weaponType == WeaponType::SuperWeapon) {
      if (owned->IsWeaponUpgradeable()) {
        weaponUps.Add(*owned);
      } else if (owned->weaponType == WeaponType::Weapon && owned->addEvolvedWeapon >= 1 &&
                 !OwnsWeapon(hero, owned->addEvolvedWeapon)) {
        bool ready = false;
        // A list of two or more ids replaces the single partner, and all of them must count. If
        // the list names the weapon itself, that entry passes, because the weapon is finished and
        // is added to the candidates only afterwards.
        if (owned->WeaponIds && owned->WeaponIds->size() >= 2) {
          ready = std::ranges::all_of(*owned->WeaponIds, partnerCounts);
        } else {
          ready = partnerCounts(owned->MergeEquipId);
        }
        if (ready) {
          evolutions.push_back(owned);
          Log::Info("find evo weapon:{}: {}", owned->ID, owned->MergeEquipId);
        }
      }
    } else if (owned->weaponType == WeaponType::Equip && owned->IsWeaponUpgradeable()) {
      equipUps.Add(*owned);
    }
  }
  if (!evolutions.empty()) {
    // Candidates are equally likely here, as rarity plays no part. The reward carries the id of
    // the base weapon, which DoGameReward needs to find the ingredients.
    const WeaponInfo& chosen = *evolutions[Random::Range(0, static_cast<int>(evolutions.size()))];
    RewardInfo reward = WeaponReward(chosen);
    reward.Type = RewardType::EvolveWeapon;
    contents.push_back(reward);
    --n;
  }
  for (int draw = 0; draw < n; ++draw) {
    std::vector<const Pool*> pools;
    if (!weaponUps.ids.empty()) pools.push_back(&weaponUps);
    if (!equipUps.ids.empty()) pools.push_back(&equipUps);
    if (pools.empty()) break;
    Pool* from = nullptr;
    // The weights are those of the owned copies, as classified; the walk reads the table's.
    const WeaponInfo* hit = Walk(pools, weaponUps.weight + equipUps.weight, [&](const WeaponInfo& info) {
      // The assignment yields a non-null address and so counts as true. When Has fails, the
      // assignment is skipped and `from` is unchanged.
      if (info.weaponType != WeaponType::Equip) return weaponUps.Has(info.ID) && (from = &weaponUps);
      return equipUps.Has(info.ID) && (from = &equipUps);
    });
    // An upgrade missed here is made up by the coin loop below.
    if (!hit) continue;
    from->Take(*hit);
    contents.push_back(WeaponReward(*hit));
  }
  // Each missing place becomes a separate coin entry, so the contents never number fewer than
  // `wanted`.
  while (static_cast<int>(contents.size()) < wanted) {
    RewardInfo coins;
    coins.Type = RewardType::Coin;
    coins.Count = kChestCoins;
    coins.Id = 0;
    if (const PropInfo* text = GameDataManager->GetPropInfo(kChestCoinText)) coins.RewardDesc = text->Desc;
    contents.push_back(coins);
  }
  return contents;
}

// Without a hero nothing is granted, yet the log line is still written.
void GameWorld::DoGameReward(const RewardInfo& reward) {
  Ref<Agent> hero = CurrentPlayer;
  if (hero) {
    switch (reward.Type) {
      case RewardType::Coin:
        // Greed is a fraction added to 1 and the result is rounded down: greed 0.25 on 50 coins
        // gives 62.
        LevelRewardCoinCount +=
            static_cast<int>(std::floor((hero->StatsInfo.greed + 1) * static_cast<float>(reward.Count)));
        break;
      case RewardType::Weapon:
        if (Record(reward.Id)) hero->EquipWeapon(reward.Id);
        break;
      case RewardType::Prop:
        if (const PropInfo* info = GameDataManager->GetPropInfo(reward.Id)) {
          // The result is asked for again on every pass, so each unit of the count is picked up
          // with its own.
          for (int i = 0; i < reward.Count; ++i) hero->OnDropPicked(*info, info->GetResult(LevelSpawnCount));
        }
        break;
      case RewardType::EvolveWeapon:
        if (const std::shared_ptr<WeaponInfo> base = hero->GetSlotInfo(reward.Id)) {
          // Copied by value because the ids are still needed after the base weapon has been
          // unequipped.
          const WeaponInfo consumed = *base;
          hero->UnequipWeapon(reward.Id);
          hero->UnequipWeapon(consumed.MergeEquipId);
          for (int id : consumed.WeaponIds.value_or(std::vector<int>())) hero->UnequipWeapon(id);
          // Comes last, once the base and all its partners have been removed, so the evolved
          // weapon does not compete with them for slots.
          hero->EquipWeapon(consumed.addEvolvedWeapon);
        }
        break;
      default:
        break;
    }
  }
  Log::Info("Game reward: {}:{}:{}", static_cast<int>(reward.Type), reward.Id, reward.Count);
}

void GameWorld::DoGameReward(const std::vector<RewardInfo>& rewards) {
  for (const RewardInfo& reward : rewards) DoGameReward(reward);
}

namespace {

// Finds or creates the entry and sets its id before the filter, so an event of a type outside
// `kept` still leaves an entry for that id but raises no counter.
void Count(std::map<int, StatisticsBattleRewardSelectedInfo>& counts, StatisticsParmType type, int id,
           std::initializer_list<StatisticsParmType> kept) {
  StatisticsBattleRewardSelectedInfo& info = counts[id];
  info.Id = id;
  if (std::ranges::find(kept, type) == kept.end()) return;
  switch (type) {
    case StatisticsParmType::ShowTimes:
      ++info.ShowTimes;
      break;
    case StatisticsParmType::SelectedTimes:
      ++info.ChooseTimes;
      break;
    case StatisticsParmType::ADSelectedTimes:
      ++info.VideoTimes;
      break;
    case StatisticsParmType::ReplaceTimes:
      ++info.ReplacedTimes;
      break;
  }
}

}  // namespace

void GameWorld::StatisticsLevelUpReward(StatisticsParmType parmType, int id) {
  Count(LevelUpRewardStatisticsInfoDic, parmType, id,
        {StatisticsParmType::ShowTimes, StatisticsParmType::SelectedTimes});
}

// Choices made through a video are counted here, which the level-up statistics leave out.
void GameWorld::StatisticsAreaClearReward(StatisticsParmType parmType, int id) {
  Count(AreaClearRewardStatisticsInfoDic, parmType, id,
        {StatisticsParmType::ShowTimes, StatisticsParmType::SelectedTimes,
         StatisticsParmType::ADSelectedTimes});
}

void GameWorld::StatisticsAllGunReward(StatisticsParmType parmType, int id) {
  Count(AllGunRewardStatisticsInfoDic, parmType, id,
        {StatisticsParmType::ShowTimes, StatisticsParmType::SelectedTimes, StatisticsParmType::ReplaceTimes});
}

}  // namespace drevomil
