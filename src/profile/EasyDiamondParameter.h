/// What the flying-currency display is asked to show: icons that fly from one point to another.
#pragma once

#include "data/records/LeftoverRecords.h"
#include "engine/math/Math.h"

namespace drevomil {

struct EasyDiamondParameter {
  /// A count of 0 flies 8 to 11 icons; any other is held to 0..50.
  EasyDiamondParameter(Vector3 spawnPosition, Vector3 targetPosition, CurrencyType type, int count,
                       bool isLevelFly);

  Vector3 SpawnPosition;
  Vector3 TargetPosition;
  CurrencyType Type;
  int Count;
  bool IsLevelFly;
};

}  // namespace drevomil
