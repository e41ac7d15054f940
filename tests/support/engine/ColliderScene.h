/// A seeded jumble of spheres, capsules and boxes on a few layers over a patch of ground, some of them
/// triggers and some switched off, for comparing the queries with a look at every collider.
#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace drevomil {

class ColliderScene {
 public:
  /// Layers that the colliders are spread over.
  static constexpr int kLayers[] = {0, 4, 6, 12};

  /// Within `extent` of the origin along x and z, and a few units up and down.
  ColliderScene(std::uint64_t seed, int count, float extent);

  /// Moves every object by up to `distance`, and turns it a little.
  void Stir(float distance);
  Vector3 RandomPoint() {
    return {random.Range(-extent, extent), random.Range(-2.f, 4.f), random.Range(-extent, extent)};
  }

  std::vector<Ref<Collider>> colliders;
  RandomGenerator random;
  float extent;
};

}  // namespace drevomil
