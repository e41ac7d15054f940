/// A summon that waits to be carried out: what to summon, for whom, and where.
#pragma once

#include "battle/Agent.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

struct SummonInfo {
  /// The record of what is summoned.
  int Id = 0;
  Ref<Agent> Master;
  Vector3 Pos{0};
  Quaternion Rot = kNoRotation;
};

}  // namespace drevomil
