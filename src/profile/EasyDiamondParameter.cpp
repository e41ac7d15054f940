/*
 * Settles the icon count of a currency flight at construction, so the display gets a fixed number.
 */
#include "profile/EasyDiamondParameter.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace drevomil {
namespace {

constexpr int kMaxIcons = 50;
constexpr int kFewestRandomIcons = 8;
constexpr int kMostRandomIcons = 11;

}  // namespace

// The upper bound of `Range` is exclusive, hence the + 1. A count of 120 becomes 50, and -3
// becomes 0, not a random number.
EasyDiamondParameter::EasyDiamondParameter(Vector3 spawnPosition, Vector3 targetPosition, CurrencyType type,
                                           int count, bool isLevelFly)
    : SpawnPosition(spawnPosition),
      TargetPosition(targetPosition),
      Type(type),
      Count(count == 0 ? Random::Range(kFewestRandomIcons, kMostRandomIcons + 1)
                       : std::clamp(count, 0, kMaxIcons)),
      IsLevelFly(isLevelFly) {}

}  // namespace drevomil
