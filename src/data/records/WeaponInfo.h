/// The record of everything that levels up: the battle's weapons and equipment, the talents bought in the
/// menus and the hero souls. A record holds its base values and one entry of increments per level.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drevomil {

template <class R>
class TableFields;

enum class WeaponType { Equip, Weapon, SuperWeapon };
enum class WeaponUnlockType { Quest, LoginReward, TotalADTimes };

/// What one level adds. Durations are milliseconds for a weapon and a fraction for equipment.
struct WeaponLevelInfo {
  static void Describe(TableFields<WeaponLevelInfo>& fields);

  int amount = 0;
  float power = 0;
  int repeatInterval = 0;
  int penetrating = 0;
  int addEvolvedWeapon = 0;
  float area = 0;
  int interval = 0;
  float speed = 0;
  float duration = 0;
  float chance = 0;
  int shieldInvulTime = 0;
  int charges = 0;
  float maxHp = 0;
  float cooldown = 0;
  float luck = 0;
  float curse = 0;
  float regen = 0;
  float magnet = 0;
  int revivals = 0;
  float greed = 0;
  float growth = 0;
  float moveSpeed = 0;
  int armor = 0;
  int clampDamage = 0;
  std::string prefabName;
};

using WeaponLevels = std::vector<WeaponLevelInfo>;

struct WeaponInfo {
  static void Describe(TableFields<WeaponInfo>& fields);

  /// Every field copied; the copy shares the level list, which nobody changes.
  WeaponInfo Clone() const { return *this; }
  /// Adds the entry's increments; the template name is the entry's, even an empty one.
  void ApplyLevelData(const WeaponLevelInfo& levelInfo);

  /// Hears each level entry that raising equipment adds, so that its owner's stats take it too.
  using EquipStatsSink = std::function<void(const WeaponLevelInfo&)>;
  /// Raises a weapon or equipment copy, whose levels count from 1, to `toLevel` or as far as its entries
  /// go. True when the level rose.
  bool UpdateWeaponLevel(int toLevel, const EquipStatsSink& owner = {});
  /// Raises a talent in place; its levels count from 0. True when the level rose and it is equipment.
  bool UpdateTalentLevel(int toLevel);

  bool IsWeaponUpgradeable() const;
  bool IsTalentUpgradeable() const;
  bool IsSoulUpgradeable() const;
  /// The number of entries, or the level itself without a list.
  int GetMaxLevel() const;
  int EntryCount() const { return levels ? static_cast<int>(levels->size()) : 0; }

  /// The price of the next talent purchase, where `total` is the profile's purchases so far.
  int GetTalentUpgradeCost(int total) const;
  /// The increments of the level after `currentLevel`, as the level-up offer shows them.
  std::string GetNextLevelDesc(int currentLevel) const;

  int ID = 0;
  int level = 0;
  std::string name;
  WeaponType weaponType = WeaponType::Equip;
  WeaponUnlockType UnlockType = WeaponUnlockType::Quest;
  int UnlockLevel = 0;
  int UnlockADTimes = 0;
  int UnlockPrice = 0;
  bool NoShowInLib = false;
  std::string description;
  std::string tips;
  int isLocked = 0;
  int rarity = 0;
  int interval = 0;        ///< Milliseconds.
  int repeatInterval = 0;  ///< Milliseconds.
  float power = 0;
  float area = 0;
  float speed = 0;
  int amount = 0;
  int penetrating = 0;
  float knockback = 0;
  float critChance = 0;
  float critMul = 0;
  std::shared_ptr<const WeaponLevels> levels;
  int poolLimit = 0;
  int hitsWalls = 0;
  float duration = 0;
  int hitBoxDelay = 0;  ///< Milliseconds.
  bool intervalDependsOnDuration = false;
  float chance = 0;
  std::string texture;
  int charges = 0;
  float maxHp = 0;
  float cooldown = 0;
  float luck = 0;
  float curse = 0;
  float regen = 0;
  float magnet = 0;
  int revivals = 0;
  float greed = 0;
  float growth = 0;
  float moveSpeed = 0;
  int armor = 0;
  float volume = 0;
  std::string prefabName;
  int addEvolvedWeapon = 0;
  std::optional<std::vector<int>> WeaponIds;
  int shieldInvulTime = 0;
  float baseSpeed = 0;
  float baseTurnSpeed = 0;
  float AttackInterval = 0;  ///< Milliseconds.
  int exp = 0;
  int baseUpgradePrice = 0;
  int MergeEquipId = 0;
  int levelUpFactor = 0;
  int maxLeveCount = 0;
  int clampDamage = 0;
};

}  // namespace drevomil
