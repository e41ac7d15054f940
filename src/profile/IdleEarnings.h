/// Coins that accrue on the local clock while the player is away or idle in the menus: every full cycle adds
/// a fixed amount to a total, up to a cap, and the player collects the total from the main menu.
#pragma once

#include "engine/math/Math.h"

namespace drevomil::IdleEarnings {

/// What the earnings widget shows.
struct EarningView {
  /// The current cycle's progress; below 0 while the clock stands before the cycle's start.
  float cycleFill = 0;
  /// The total against the cap.
  float totalFill = 0;
  int total = 0;
};

/// Adds the whole cycles that have passed, and carries the part of a cycle over.
EarningView CalculateEarning();
/// A total worth a multiplied collection opens its panel; a smaller one is collected at once, the coins
/// flying from `spawnPosition`.
void OnClickGetEarning(Vector3 spawnPosition);
/// Credits `power` times the total, empties it and saves once, with the credit and the empty total together.
void CollectGrandTotal(int power, Vector3 spawnPosition);

}  // namespace drevomil::IdleEarnings
