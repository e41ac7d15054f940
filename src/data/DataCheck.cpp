// The rows that would load but break the game later: a name of a record that is not there, a zero
// divisor, a list that runs out. Each is refused at start-up, naming the table, the row, the key and why.

#include <fmt/core.h>

#include <stdexcept>

#include "data/GameDataManager.h"
#include "data/TableReading.h"
#include "engine/assets/ContentError.h"

namespace drevomil {
namespace {

// Holds the place of one row, counted from 0, so that a failed check reads like `Datas/Props.json:
// [3].Params: ...`. The table name is viewed, not copied, so its string must outlive the check.
class RowCheck {
 public:
  RowCheck(std::string_view table, std::size_t row) : table_(table), row_(row) {}

  void Require(bool holds, std::string_view key, std::string_view cause) const {
    if (!holds) throw ContentError(fmt::format("{}.json: [{}].{}: {}", table_, row_, key, cause));
  }
  template <class Map>
  void RequireRecord(const Map& map, int id, std::string_view key, std::string_view kind) const {
    Require(map.contains(id), key, fmt::format("there is no {} {}", kind, id));
  }

 private:
  std::string_view table_;
  std::size_t row_;
};

/// How many parameters each action reads.
std::size_t ParamsNeeded(PropAction action) {
  // An action not listed here reads one. CheckDatas takes the count as a minimum, so extra
  // parameters pass.
  switch (action) {
    case PropAction::All:
      return 0;
    case PropAction::Magnet:
    case PropAction::Freeze:
    case PropAction::Damage:
      return 2;
    default:
      return 1;
  }
}

// Reads the map's wave table only to test it; the rows are dropped on return. The file is located
// before it is read, so that a missing one is reported against the map's row, while faults in its
// rows are reported against the wave table itself.
void CheckWaves(const BigMapInfo& map, const RowCheck& mapRow, const std::map<int, TroopInfo*>& troops) {
  const std::string table = "Datas/" + map.SpawnInfoName;
  // Named by the map's row, which is where the fault lies.
  mapRow.Require(Resources::Locate(table, ".json").has_value(), "SpawnInfoName",
                 Resources::MissingCause(table, ".json"));
  const auto waves = GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>(table);
  if (waves.empty()) throw ContentError(table + ".json: a wave table needs at least one row");
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const RowCheck row(table, i);
    row.Require(!waves[i].ActorIds.empty(), "ActorIds", "a wave needs actors");
    for (const int id : waves[i].ActorIds) row.RequireRecord(troops, id, "ActorIds", "actor");
    // A Boss of 0 or less is not looked up, so a wave may go without one.
    if (waves[i].Boss > 0) row.RequireRecord(troops, waves[i].Boss, "Boss", "actor");
  }
}

}  // namespace

void GameDatas::CheckDatas() const {
  // A wrong call order is a programming error, hence not a ContentError. The loops below
  // dereference these lists without testing them again.
  if (!BigMapInfos || !WeaponInfos || !SoulInfos || !TroopInfos || !PropInfos || !QuestsStaticDatas) {
    throw std::logic_error("the tables are checked once they have loaded");
  }
  if (BigMapInfos->empty()) throw ContentError("Datas/BigMapData.json: the game needs at least one map");
  for (std::size_t i = 0; i < BigMapInfos->size(); ++i) {
    const BigMapInfo& map = (*BigMapInfos)[i];
    const RowCheck row("Datas/BigMapData", i);
    // The emptiness test must stay first, as front() on an empty vector is undefined.
    row.Require(!map.ScenePrefabs.empty() && !map.ScenePrefabs.front().empty(), "ScenePrefabs",
                "a map needs its ground");
    row.Require(!map.SpawnInfoName.empty(), "SpawnInfoName", "a map needs its wave table");
    CheckWaves(map, row, TroopInfoDic);
  }

  for (std::size_t i = 0; i < WeaponInfos->size(); ++i) {
    const WeaponInfo& weapon = (*WeaponInfos)[i];
    const RowCheck row("Datas/Weapons", i);
    row.Require(weapon.level >= 1, "level", "weapons start at level 1");
    if (weapon.MergeEquipId > 0)
      row.RequireRecord(WeaponInfoDict, weapon.MergeEquipId, "MergeEquipId", "weapon");
    // LoadWeaponInfos may have replaced the row's own value with one from its levels, so the id
    // refused here can stem from a `levels` entry.
    if (weapon.addEvolvedWeapon > 0) {
      row.RequireRecord(WeaponInfoDict, weapon.addEvolvedWeapon, "addEvolvedWeapon", "weapon");
    }
    // An absent list counts as empty.
    for (const int id : weapon.WeaponIds.value_or(std::vector<int>())) {
      row.RequireRecord(WeaponInfoDict, id, "WeaponIds", "weapon");
    }
  }

  for (std::size_t i = 0; i < SoulInfos->size(); ++i) {
    const WeaponInfo& soul = (*SoulInfos)[i];
    const RowCheck row("Datas/Souls", i);
    row.Require(soul.level >= 1, "level", "souls start at level 1");
    // The hero's level-up tests for multiples of it.
    row.Require(soul.levelUpFactor != 0, "levelUpFactor", "a soul needs a level step other than 0");
    row.Require(!soul.IsSoulUpgradeable() || soul.EntryCount() > 0, "levels",
                "a soul that can grow needs a level entry");
    // Dereferenced without a test because LoadSoulInfos gives a soul without a list one built from
    // addEvolvedWeapon. That id must then name a weapon too, so 0 is refused unless there is a
    // weapon 0.
    for (const int id : *soul.WeaponIds) row.RequireRecord(WeaponInfoDict, id, "WeaponIds", "weapon");
  }

  for (std::size_t i = 0; i < PropInfos->size(); ++i) {
    const PropInfo& prop = (*PropInfos)[i];
    const RowCheck row("Datas/Props", i);
    // EXP needs one parameter and may carry a second as divisor: {5} passes both checks, {5, 0}
    // passes this one and fails the next, and {} fails here.
    row.Require(prop.Params.size() >= ParamsNeeded(prop.Action), "Params",
                fmt::format("{} needs {} parameters", TableEnumName(prop.Action), ParamsNeeded(prop.Action)));
    // The experience grows once per so many waves.
    row.Require(prop.Action != PropAction::EXP || prop.Params.size() != 2 || prop.Params[1] != 0, "Params",
                "the second experience parameter divides and must not be 0");
  }

  for (std::size_t i = 0; i < QuestsStaticDatas->size(); ++i) {
    const RowCheck row("Datas/QuestsStaticData", i);
    row.Require(!(*QuestsStaticDatas)[i].Rewards.empty(), "Rewards", "a quest needs a reward");
  }
}

}  // namespace drevomil
