/*
 * Raises weapons, equipment and talents through their level lists, and tells the player in Chinese
 * what the next level brings. A WeaponInfo starts from its row's base values, and ApplyLevelData
 * adds one WeaponLevelInfo after another onto the same members, so these are running totals and no
 * function here takes a level back. Weapons and talents count their levels differently: a weapon
 * at level 1 has added no entry, while a talent at level 1 has added the first. The update
 * functions, the upgrade checks and the description must each keep to their own count.
 */
#include "data/records/WeaponInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/MathUtils.h"
#include "data/TableFields.h"
#include "engine/Log.h"

namespace drevomil {
namespace {

/// The phrase's sign word: `up` for a value above 0, `down` otherwise.
std::string_view Direction(float value, std::string_view up, std::string_view down) {
  // Zero falls to `down`, which GetNextLevelDesc avoids by leaving out values of 0. The result is
  // a view of the argument, so the words passed in must outlive its use; here they are literals.
  return value > 0 ? up : down;
}
std::string_view MoreOrLess(float value) { return Direction(value, "增加", "减少"); }

std::string Seconds(float milliseconds) {
  // The plain format prints the shortest digits that read back as the same number, with no fixed
  // count of decimals.
  return fmt::format("{}", milliseconds * MathUtils::MillsecondToSecond);
}

void LogLevelChange(const WeaponInfo& info, int target) {
  // Prints info.level as the old level, so it has to run before the caller assigns the new one.
  // The callers log even when the two are equal.
  Log::Warning("{}: level is {} : to level {}", info.name, info.level, target);
}

}  // namespace

void WeaponLevelInfo::Describe(TableFields<WeaponLevelInfo>& fields) {
  using L = WeaponLevelInfo;
  // In a level entry these are increments over the level before, not totals; prefabName is the
  // exception and replaces the earlier name.
  fields("amount", &L::amount)("power", &L::power)("repeatInterval", &L::repeatInterval)(
      "penetrating", &L::penetrating)("addEvolvedWeapon", &L::addEvolvedWeapon)("area", &L::area)(
      "interval", &L::interval)("speed", &L::speed)("duration", &L::duration)("chance", &L::chance)(
      "shieldInvulTime", &L::shieldInvulTime)("charges", &L::charges)("maxHp", &L::maxHp)(
      "cooldown", &L::cooldown)("luck", &L::luck)("curse", &L::curse)("regen", &L::regen)(
      "magnet", &L::magnet)("revivals", &L::revivals)("greed", &L::greed)("growth", &L::growth)(
      "moveSpeed", &L::moveSpeed)("armor", &L::armor)("clampDamage", &L::clampDamage)("prefabName",
                                                                                      &L::prefabName);
}

void WeaponInfo::Describe(TableFields<WeaponInfo>& fields) {
  using W = WeaponInfo;
  // The base values of a row, which the entries under "levels" build on.
  fields("ID", &W::ID)("level", &W::level)("name", &W::name)("weaponType", &W::weaponType)(
      "UnlockType", &W::UnlockType)("UnlockLevel", &W::UnlockLevel)("UnlockADTimes", &W::UnlockADTimes)(
      "UnlockPrice", &W::UnlockPrice)("NoShowInLib", &W::NoShowInLib)("description", &W::description)(
      "tips", &W::tips)("isLocked", &W::isLocked)("rarity", &W::rarity)("interval", &W::interval)(
      "repeatInterval", &W::repeatInterval)("power", &W::power)("area", &W::area)("speed", &W::speed)(
      "amount", &W::amount)("penetrating", &W::penetrating)("knockback", &W::knockback)(
      "critChance", &W::critChance)("critMul", &W::critMul)("levels", &W::levels)("poolLimit", &W::poolLimit)(
      "hitsWalls", &W::hitsWalls)("duration", &W::duration)("hitBoxDelay", &W::hitBoxDelay)(
      "intervalDependsOnDuration", &W::intervalDependsOnDuration)("chance", &W::chance)(
      "texture", &W::texture)("charges", &W::charges)("maxHp", &W::maxHp)("cooldown", &W::cooldown)(
      "luck", &W::luck)("curse", &W::curse)("regen", &W::regen)("magnet", &W::magnet)(
      "revivals", &W::revivals)("greed", &W::greed)("growth", &W::growth)("moveSpeed", &W::moveSpeed)(
      "armor", &W::armor)("volume", &W::volume)("prefabName", &W::prefabName)(
      "addEvolvedWeapon", &W::addEvolvedWeapon)("WeaponIds", &W::WeaponIds)(
      "shieldInvulTime", &W::shieldInvulTime)("baseSpeed", &W::baseSpeed)("baseTurnSpeed", &W::baseTurnSpeed)(
      "AttackInterval", &W::AttackInterval)("exp", &W::exp)("baseUpgradePrice", &W::baseUpgradePrice)(
      "MergeEquipId", &W::MergeEquipId)("levelUpFactor", &W::levelUpFactor)("maxLeveCount", &W::maxLeveCount)(
      "clampDamage", &W::clampDamage);
}

// Adds one entry to the totals and leaves `level` alone, so the caller must set it. Applying an
// entry twice counts it twice; the update functions prevent that by starting from the current
// level.
void WeaponInfo::ApplyLevelData(const WeaponLevelInfo& levelInfo) {
  interval += levelInfo.interval;
  repeatInterval += levelInfo.repeatInterval;
  power += levelInfo.power;
  area += levelInfo.area;
  speed += levelInfo.speed;
  amount += levelInfo.amount;
  penetrating += levelInfo.penetrating;
  duration += levelInfo.duration;
  chance += levelInfo.chance;
  charges += levelInfo.charges;
  maxHp += levelInfo.maxHp;
  cooldown += levelInfo.cooldown;
  luck += levelInfo.luck;
  curse += levelInfo.curse;
  regen += levelInfo.regen;
  magnet += levelInfo.magnet;
  revivals += levelInfo.revivals;
  greed += levelInfo.greed;
  growth += levelInfo.growth;
  moveSpeed += levelInfo.moveSpeed;
  armor += levelInfo.armor;
  clampDamage += levelInfo.clampDamage;
  // A name cannot be summed, so the entry applied last decides it. Entries therefore have to be
  // applied in ascending order.
  prefabName = levelInfo.prefabName;
}

bool WeaponInfo::UpdateWeaponLevel(int toLevel, const EquipStatsSink& owner) {
  // Level L has added the entries before L - 1, so the highest level is one past the last entry.
  const int ceiling = levels ? EntryCount() + 1 : level;
  // The outer max keeps the level from falling: a lower request changes nothing. With four entries
  // the ceiling is 5, so a request for 9 from level 2 ends at 5. Without a list the target is the
  // current level, and the loop below never touches `levels`.
  const int target = std::max(level, std::min(toLevel, ceiling));
  LogLevelChange(*this, target);
  // A row at level 0 lies below the first level; it is raised as if from level 1.
  for (int k = std::max(level, 1); k < target; ++k) {
    // Entry k - 1 leads from level k to k + 1. Going from 1 to 3 applies entries 0 and 1, whether
    // in one call or in two.
    const WeaponLevelInfo& entry = (*levels)[k - 1];
    Log::Warning("{} apple : to level {}", name, k);
    ApplyLevelData(entry);
    // Hands equipment's owner the increments of this one entry, not the new totals, so that it can
    // add them to its own stats. A rise over several levels calls it once for each entry.
    if (owner && weaponType == WeaponType::Equip) owner(entry);
  }
  // Compared before the assignment, after which both would be equal. A rise from level 0 to 1 also
  // counts, although it applies no entry.
  const bool rose = level < target;
  level = target;
  return rose;
}

bool WeaponInfo::UpdateTalentLevel(int toLevel) {
  // A talent at level L has added the first L entries, so the highest level is the number of
  // entries itself, one less than for a weapon.
  const int ceiling = levels ? EntryCount() : level;
  const int target = std::max(level, std::min(toLevel, ceiling));
  // True only for a rise of an Equip row. Other types rise as well but return false, so the result
  // does not tell whether the level changed.
  const bool result = level < target && weaponType == WeaponType::Equip;
  LogLevelChange(*this, target);
  // Going from 1 to 3 applies entries 1 and 2, as entry 0 came with level 1. The max keeps a
  // negative level from becoming an index.
  for (int i = std::max(level, 0); i < target; ++i) ApplyLevelData((*levels)[i]);
  level = target;
  return result;
}

// The three checks differ in their limits. With four entries a weapon can still rise at level 4
// but not at 5, and a talent at 3 but not at 4. A soul needs a list, but its limit is
// maxLeveCount: with 5 there, it can rise up to and including level 5.
bool WeaponInfo::IsWeaponUpgradeable() const { return levels && level <= EntryCount(); }
bool WeaponInfo::IsTalentUpgradeable() const { return levels && level < EntryCount(); }
bool WeaponInfo::IsSoulUpgradeable() const { return levels && level - 1 < maxLeveCount; }
// Gives the talent ceiling: 4 for four entries, where UpdateWeaponLevel goes on to 5.
int WeaponInfo::GetMaxLevel() const { return levels ? EntryCount() : level; }

int WeaponInfo::GetTalentUpgradeCost(int total) const {
  // In single precision: the prices depend on its rounding. Callers pass the profile's purchase count,
  // which is both the growth and the multiple.
  const float growth = 1 + 0.1f * static_cast<float>(total);
  const int base = baseUpgradePrice * (total + 1);
  // With a base price of 100, a total of 0 costs 100, and a total of 5 costs 1.5 * 600 = 900.
  // Fractions are rounded up.
  return CeilToInt(growth * static_cast<float>(base));
}

std::string WeaponInfo::GetNextLevelDesc(int currentLevel) const {
  // Tested in this order, so the index below is reached only with a list and a level from 1 to the
  // number of entries. The highest weapon level has no next entry and gives an empty text.
  if (!levels || currentLevel < 1 || EntryCount() < currentLevel) {
    Log::Warning("{}: level is {} next level not exist", name, currentLevel);
    return "";
  }
  // The same entry that UpdateWeaponLevel applies on leaving currentLevel. The level comes from
  // the parameter, so the text can describe a level other than the row's own.
  const WeaponLevelInfo& e = (*levels)[currentLevel - 1];
  Log::Warning("{}: level is {} : to level {}", name, level, WriteTableValue(e).dump());

  using MathUtils::ToPercentString;
  std::string text;
  // Appends a phrase only if its value is set, so the order of the calls below is the order of the
  // text. The arguments are worked out even for a phrase that is left out. fmt::runtime is needed
  // because the pattern arrives as a parameter and cannot be checked at compile time.
  const auto add = [&text](bool shown, std::string_view pattern, const auto&... values) {
    if (shown) text += fmt::format(fmt::runtime(pattern), values...);
  };
  // A longer interval means slower attacks, so a positive value takes the word for less. The
  // cooldown phrase below reaches the same reversal by negating its value.
  add(e.interval != 0, "出手速度{}{}秒。", Direction(e.interval, "减少", "增加"), Seconds(e.interval));
  add(e.power != 0, "{}{}伤害。", MoreOrLess(e.power), ToPercentString(e.power));
  add(e.area != 0, "{}法宝的攻击范围{}。", MoreOrLess(e.area), ToPercentString(e.area));
  add(e.speed != 0, "{}法宝飞行速度{}。", Direction(e.speed, "提升", "降低"), ToPercentString(e.speed));
  // An amount of 1 reads "增加法宝发射数量1。".
  add(e.amount != 0, "{}法宝发射数量{}。", MoreOrLess(e.amount), e.amount);
  add(e.penetrating != 0, "{}法宝{}次穿透。", MoreOrLess(e.penetrating), e.penetrating);
  // Duration has two units: a fraction shown as a percentage for equipment, and milliseconds shown
  // as seconds for other types.
  if (weaponType == WeaponType::Equip) {
    add(e.duration != 0, "{}法宝持续时间{}。", Direction(e.duration, "提升", "降低"),
        ToPercentString(e.duration));
  } else {
    add(e.duration != 0, "{}法宝持续时间{}秒。", MoreOrLess(e.duration), Seconds(e.duration));
  }
  add(e.chance != 0, "道具{}概率不会消失", ToPercentString(e.chance));
  add(e.charges != 0, "{}免疫{}次伤害。", MoreOrLess(e.charges), e.charges);
  add(e.maxHp != 0, "{}{}血量上限。", MoreOrLess(e.maxHp), ToPercentString(e.maxHp));
  add(e.cooldown != 0, "出手速度{}{}。", Direction(-e.cooldown, "增加", "减少"), ToPercentString(e.cooldown));
  add(e.luck != 0, "{}{}幸运值", MoreOrLess(e.luck), ToPercentString(e.luck));
  add(e.curse != 0, "{}{}天命", MoreOrLess(e.curse), ToPercentString(e.curse));
  // Regen is a plain amount per second and not a fraction, so 0.5 reads "每秒恢复血量增加0.50".
  add(e.regen != 0, "每秒恢复血量{}{:.2f}", MoreOrLess(e.regen), e.regen);
  add(e.magnet != 0, "{}拾取范围{}。", MoreOrLess(e.magnet), ToPercentString(e.magnet));
  add(e.revivals != 0, "{}{}次复活能力", MoreOrLess(e.revivals), e.revivals);
  add(e.greed != 0, "获得元宝{}{}", MoreOrLess(e.greed), ToPercentString(e.greed));
  add(e.growth != 0, "获得经验{}{}", MoreOrLess(e.growth), ToPercentString(e.growth));
  add(e.moveSpeed != 0, "{}{}移动速度", MoreOrLess(e.moveSpeed), ToPercentString(e.moveSpeed));
  // More armor means less damage taken, hence the reversed words; the value is printed as it
  // stands, not as a percentage.
  add(e.armor != 0, "受到伤害{}{}", Direction(e.armor, "减少", "增加"), e.armor);
  return text;
}

}  // namespace drevomil
