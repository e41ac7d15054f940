/// Random numbers that come out the same for a seed on every platform.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace drevomil {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  /// Excludes `high`; an empty range gives `low`.
  int Range(int low, int high);
  /// Includes both ends.
  float Range(float low, float high);
  float Value() { return Range(0.f, 1.f); }
  Vector3 OnUnitSphere();
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();

 private:
  std::uint64_t state_;
};

/// The run's own generator, for game logic. What only affects the picture keeps a generator of its own,
/// so that a run comes out the same with and without a window.
namespace Random {

RandomGenerator& Generator();
inline int Range(int low, int high) { return Generator().Range(low, high); }
inline float Range(float low, float high) { return Generator().Range(low, high); }
inline float Value() { return Generator().Value(); }
inline Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
inline Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }

}  // namespace Random
}  // namespace drevomil
