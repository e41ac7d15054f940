// The parts of the check that play the quests: what they ask and grant, and what a player can open with them.
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "app/ContentCheckParts.h"
#include "data/GameDataManager.h"
#include "data/TableEnums.h"
#include "profile/UserData.h"

namespace drevomil::ContentCheck {
namespace {

constexpr int kWeaponSlots = 6;

/// What a player can have opened so far.
struct Opened {
  std::set<int> maps;
  std::set<int> hardMaps;
  std::set<int> souls;  ///< By their first weapon.
  std::set<int> weapons;
};

/// Whether the soul that `opened` has, one of whose weapons is `weaponId`.
bool SoulWithWeapon(const Opened& opened, int weaponId) {
  return std::ranges::any_of(opened.souls, [weaponId](int first) {
    const WeaponInfo* soul = SoulOf(first);
    const std::vector<int> weapons = soul ? soul->WeaponIds.value_or(std::vector<int>()) : std::vector<int>();
    return std::ranges::find(weapons, weaponId) != weapons.end();
  });
}

/// How many different weapons, not equipment, a hero can hold at best.
int HeldWeaponKinds(const Opened& opened) {
  int count = 0;
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) {
    const bool held = opened.weapons.contains(weapon.ID) || SoulWithWeapon(opened, weapon.ID);
    count += held && weapon.weaponType == WeaponType::Weapon;
  }
  return count;
}

/// The maps a quest's battle must be fought on, from its map and hard conditions; none names any map.
std::set<int> BattleMaps(const QuestsStaticData& quest) {
  std::set<int> maps;
  for (const QuestConditionInfo& condition : quest.Conditions) {
    if ((condition.Type == CompleteType::Map || condition.Type == CompleteType::Hard) && condition.Id != -1) {
      maps.insert(condition.Id);
    }
  }
  return maps;
}

/// Whether a player with these things opened can meet the condition in a battle on one of `maps`, or on
/// any open map when `maps` is empty.
bool CanMeet(const QuestConditionInfo& condition, const Opened& opened, const std::set<int>& maps) {
  const std::set<int>& playable = maps.empty() ? opened.maps : maps;
  const auto onPlayable = [&](const std::set<int>& where) {
    return std::ranges::any_of(where,
                               [&](int map) { return playable.contains(map) && opened.maps.contains(map); });
  };
  const int id = condition.Id;
  switch (condition.Type) {
    case CompleteType::Map:
      return id == -1 || opened.maps.contains(id);
    case CompleteType::Hard:
      return condition.Count <= 0 ? opened.maps.contains(id) : opened.hardMaps.contains(id);
    case CompleteType::Kill:
    case CompleteType::TotalKill:
      return id == -1 || onPlayable(MapsWithActor(id));
    case CompleteType::Live:
    case CompleteType::Level:
    case CompleteType::DefaultWeapon:
      return id == -1 || SoulWithWeapon(opened, id);
    case CompleteType::UpgradeWeapon: {
      const auto weapon = GameDataManager->WeaponInfoDict.find(id);
      return weapon != GameDataManager->WeaponInfoDict.end() &&
             (opened.weapons.contains(id) || SoulWithWeapon(opened, id)) &&
             condition.Count <= weapon->second->GetMaxLevel();
    }
    case CompleteType::WeaponCount:
      return condition.Count <= std::min(kWeaponSlots, HeldWeaponKinds(opened));
    case CompleteType::Pick:
    case CompleteType::TotalPick:
      return id == -1 || GameDataManager->GetPropInfo(id);
    default:
      return true;
  }
}

bool CanFinish(const QuestsStaticData& quest, const Opened& opened, const std::set<CompleteType>& reported) {
  const std::set<int> maps = BattleMaps(quest);
  return std::ranges::all_of(quest.Conditions, [&](const QuestConditionInfo& condition) {
    return reported.contains(condition.Type) && CanMeet(condition, opened, maps);
  });
}

void Grant(const QuestRewardInfo& reward, Opened& opened) {
  switch (reward.Type) {
    case RewardType::Weapon:
      opened.weapons.insert(reward.Id);
      break;
    case RewardType::DefaultWeapon:
      opened.souls.insert(reward.Id);
      break;
    case RewardType::Map:
      opened.maps.insert(reward.Id);
      break;
    case RewardType::Hard:
      if (opened.maps.contains(reward.Id)) opened.hardMaps.insert(reward.Id);
      break;
    default:
      break;
  }
}

/// The evolved weapon that a weapon at its last level turns into, or 0.
int EvolutionOf(const WeaponInfo& weapon) {
  const std::optional<WeaponInfo> raised = GameDataManager->GetWeaponInfo(weapon.ID, weapon.GetMaxLevel());
  return raised ? raised->addEvolvedWeapon : 0;
}

/// Adds the evolutions whose weapon and partners can all be held: offered in battles, or a soul's own.
void Evolve(Opened& opened) {
  const auto held = [&](int id) { return opened.weapons.contains(id) || SoulWithWeapon(opened, id); };
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) {
    const int evolved = EvolutionOf(weapon);
    if (evolved <= 0 || !held(weapon.ID)) continue;
    std::vector<int> partners = weapon.WeaponIds.value_or(std::vector<int>());
    if (partners.size() < 2) partners = {weapon.MergeEquipId};
    if (std::ranges::all_of(partners, held)) opened.weapons.insert(evolved);
  }
}

Opened StartOfPlay() {
  Opened opened;
  opened.maps.insert(UserData->UnlockedMapIds.begin(), UserData->UnlockedMapIds.end());
  for (const auto& [map, level] : UserData->UnlockedMapLevelDict) {
    if (level >= 1) opened.hardMaps.insert(map);
  }
  opened.souls.insert(UserData->UnlockedDefaultWeaponIds.begin(), UserData->UnlockedDefaultWeaponIds.end());
  opened.weapons.insert(UserData->UnlockedWeaponIds.begin(), UserData->UnlockedWeaponIds.end());
  return opened;
}

struct Progress {
  Opened opened;
  std::set<int> finished;  ///< Quest ids.
};

/// Finishes quests until no more can be, as a player would.
Progress Play() {
  const std::set<CompleteType> reported = ReportedKinds();
  Progress progress{.opened = StartOfPlay()};
  for (bool more = true; more;) {
    more = false;
    Evolve(progress.opened);
    for (const QuestsStaticData& quest : *GameDataManager->QuestsStaticDatas) {
      if (progress.finished.contains(quest.Id) || !CanFinish(quest, progress.opened, reported)) continue;
      progress.finished.insert(quest.Id);
      for (const QuestRewardInfo& reward : quest.Rewards) Grant(reward, progress.opened);
      more = true;
    }
  }
  return progress;
}

/// What is wrong with a quest's reward, or nothing. `maps` are those that the quest's battle is fought on.
std::optional<std::string> RewardFault(const QuestRewardInfo& reward, const std::set<int>& maps) {
  switch (reward.Type) {
    case RewardType::Coin:
      if (reward.Count <= 0) return fmt::format("{} coins", reward.Count);
      return std::nullopt;
    case RewardType::Weapon:
      if (!GameDataManager->WeaponInfoDict.contains(reward.Id)) return "no such weapon";
      return std::nullopt;
    case RewardType::DefaultWeapon:
      if (!SoulOf(reward.Id)) return "no soul starts with that weapon";
      return std::nullopt;
    case RewardType::Map:
      if (!GameDataManager->GetMapInfo(reward.Id)) return "no such map";
      return std::nullopt;
    case RewardType::Hard:
      if (!GameDataManager->GetMapInfo(reward.Id)) return "no such map";
      if (!maps.contains(reward.Id)) return "it needs a battle on that map, so that the map comes first";
      return std::nullopt;
    default:
      return "a quest cannot grant that";
  }
}

}  // namespace

Findings QuestFaults() {
  Collector check;
  const std::set<CompleteType> reported = ReportedKinds();
  const auto& quests = *GameDataManager->QuestsStaticDatas;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const QuestsStaticData& quest = quests[i];
    const std::string where = RowName("Datas/QuestsStaticData", i, quest.Desc, quest.Id);
    // Before the first battle no statistic has an entry, so one condition is enough to wait for it.
    if (quest.Conditions.empty()) check.Add(where + ": Conditions: it would be finished before any battle");
    for (const QuestConditionInfo& condition : quest.Conditions) {
      if (!reported.contains(condition.Type)) {
        check.Add(fmt::format("{}: Conditions: nothing reports {}", where, TableEnumName(condition.Type)));
      }
    }
    if (quest.Rewards.empty()) check.Add(where + ": Rewards: it has no reward");
    const std::set<int> maps = BattleMaps(quest);
    for (const QuestRewardInfo& reward : quest.Rewards) {
      if (const std::optional<std::string> fault = RewardFault(reward, maps)) {
        check.Add(fmt::format("{}: Rewards {} {}: {}", where, TableEnumName(reward.Type), reward.Id, *fault));
      }
    }
  }
  return check.Take();
}

Findings Unreachable() {
  Collector check;
  const Progress progress = Play();
  const Opened& opened = progress.opened;
  const auto& quests = *GameDataManager->QuestsStaticDatas;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    if (!progress.finished.contains(quests[i].Id)) {
      check.Add(RowName("Datas/QuestsStaticData", i, quests[i].Desc, quests[i].Id) +
                ": no player can finish it");
    }
  }
  const auto& souls = *GameDataManager->SoulInfos;
  for (std::size_t i = 0; i < souls.size(); ++i) {
    if (!souls[i].NoShowInLib && !opened.souls.contains(souls[i].addEvolvedWeapon)) {
      check.Add(RowName("Datas/Souls", i, souls[i].name, souls[i].ID) + ": nothing unlocks it");
    }
  }
  const auto& weapons = *GameDataManager->WeaponInfos;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (!opened.weapons.contains(weapons[i].ID)) {
      check.Add(RowName("Datas/Weapons", i, weapons[i].name, weapons[i].ID) + ": nothing unlocks it");
    }
  }
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const std::string where = RowName("Datas/BigMapData", i, maps[i].Name(), maps[i].Id);
    if (!opened.maps.contains(maps[i].Id)) check.Add(where + ": nothing unlocks the map");
    if (!maps[i].Hypers.empty() && !opened.hardMaps.contains(maps[i].Id)) {
      check.Add(where + ": nothing unlocks its hard level");
    }
  }
  return check.Take();
}

}  // namespace drevomil::ContentCheck
