/// The ordering of sweep hits, nearest first.
#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace drevomil::CollisionUtils {

/// Negative when a is nearer, 0 when as near, positive when farther.
inline int CompareHits(const RaycastHit& a, const RaycastHit& b) {
  return a.distance < b.distance ? -1 : a.distance > b.distance ? 1 : 0;
}

/// Orders the entries from `index` up to, not including, `length`; equal ones keep their order.
template <class Compare>
void Sort(std::span<RaycastHit> hits, int index, int length, Compare compare) {
  for (int i = index + 1; i < length; ++i) {
    RaycastHit moving = hits[i];
    int j = i - 1;
    while (j >= index && compare(hits[j], moving) > 0) {
      hits[j + 1] = hits[j];
      --j;
    }
    hits[j + 1] = moving;
  }
}

}  // namespace drevomil::CollisionUtils
