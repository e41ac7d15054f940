/// Ground helpers of the battle.
#pragma once

#include "engine/math/Math.h"

namespace drevomil::GameHelper {

/// The first scene surface from `upDist` above the point to `downDist` below it; the point itself when
/// there is none.
Vector3 AlignToGround(const Vector3& position, float upDist, float downDist);

}  // namespace drevomil::GameHelper
