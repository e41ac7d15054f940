/// An actor's stat block: the row's base values, and every live actor's own copy of them.
#pragma once

#include <string>

namespace drevomil {

template <class R>
class TableFields;

struct StatsInfo {
  static void Describe(TableFields<StatsInfo>& fields);
  /// A copy that shares nothing with this one. A plain copy does the same.
  StatsInfo Clone() const { return *this; }

  int level = 0;
  std::string name;
  int maxHp = 0;
  int armor = 0;
  float regen = 0;
  float moveSpeed = 0;
  float power = 0;
  float cooldown = 0;
  float area = 0;
  float speed = 0;
  float duration = 0;
  int amount = 0;
  float luck = 0;
  float growth = 0;
  float magnet = 0;
  int revivals = 0;
  int startingWeapon = 0;
  int reroll = 0;
  int skip = 0;
  float curse = 0;
  float greed = 0;
  /// Bonus fractions that equipment, talents and the soul add up in battle. A table row cannot set them,
  /// and they are never written out.
  float maxHpPower = 0;
  float moveSpeedPower = 0;
};

}  // namespace drevomil
