/*
 * Turns a 64-bit state into mixed bits, and those into integers, floats and points on or in round
 * figures. Draws go through Bits(), which moves the state on, so results depend on the seed and
 * the order of calls. The game's shared generator takes its seed from the run's options.
 */
#include "engine/math/Random.h"

#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace drevomil {

// The SplitMix64 sequence: any seed is a good one.
std::uint64_t RandomGenerator::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int low, int high) {
  // An empty range returns without a draw, so the sequence does not move on.
  if (high <= low) return low;
  // Widened first, since high - low can overflow an int. From -2 to 3 the count is 5, giving -2 to
  // 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float RandomGenerator::Range(float low, float high) {
  constexpr double kLargest24Bits = (1 << 24) - 1;
  // The top 24 bits over their largest value reach both 0 and 1 exactly.
  return static_cast<float>(LerpUnclamped<double>(low, high, (Bits() >> 40) / kLargest24Bits));
}

Vector3 RandomGenerator::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomGenerator::InsideUnitSphere() {
  const Vector3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
  // centre: a draw of 0.125 lands at 0.5.
  return direction * std::cbrt(Value());
}

Vector2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomGenerator& Random::Generator() {
  struct Seeded {
    RandomGenerator generator{Engine::Current().Options().seed};
  };
  return PerRun<Seeded>()->generator;
}

}  // namespace drevomil
