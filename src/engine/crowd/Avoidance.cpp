#include "engine/crowd/Avoidance.h"

#include <array>

namespace drevomil {
namespace {

/// Borders whose directions differ by less than this many radians count as parallel.
constexpr float kParallel = 1e-5f;
constexpr float kTiny = 1e-12f;
constexpr float kFar = 1e30f;

/// The part of a half-plane's border that is still allowed: `base + along * t`, for t in [low, high].
struct Stretch {
  bool IsEmpty() const { return !(low <= high); }
  Vector2 At(float t) const { return base + along * t; }

  Vector2 base, along;
  float low, high;
};

inline Stretch AllowedStretch(const HalfPlane& border, std::span<const HalfPlane> others, float maxSpeed) {
  const float sqrHalfChord = maxSpeed * maxSpeed - border.least * border.least;
  if (sqrHalfChord < 0) return {.low = 1, .high = 0};
  const float halfChord = std::sqrt(sqrHalfChord);
  Stretch stretch{border.Normal() * border.least, Perpendicular(border.Normal()), -halfChord, halfChord};

  for (const HalfPlane& other : others) {
    // A parallel border is treated as slightly slanted, which cuts the stretch far away on one side.
    const float slope = dot(other.Normal(), stretch.along);
    const float cut = other.Shortfall(stretch.base) / std::copysign(std::abs(slope) + kTiny, slope);
    // Which end it cuts is unpredictable, so both are cut, one of them to no effect.
    const float idle = std::copysign(kFar, slope);
    stretch.low = std::max(stretch.low, std::min(cut, idle));
    stretch.high = std::min(stretch.high, std::max(cut, idle));
  }
  return stretch;
}

/// Takes the planes in turn. When one rules out the best velocity so far, the new best lies on its border,
/// where `pick` finds it. Gives the number of planes that could be met.
template <class Pick>
std::size_t MeetPlanes(std::span<const HalfPlane> planes, float maxSpeed, Vector2& best, Pick pick) {
  for (std::size_t i = 0; i < planes.size(); ++i) {
    if (planes[i].Shortfall(best) <= 0) continue;
    const Stretch stretch = AllowedStretch(planes[i], planes.first(i), maxSpeed);
    if (stretch.IsEmpty()) return i;
    best = stretch.At(pick(stretch));
  }
  return planes.size();
}

/// The velocity that falls least short of the last plane, among those that fall no shorter of any other.
Vector2 ShareShortfall(std::span<const HalfPlane> planes, int firmCount, float maxSpeed, Vector2 fallback) {
  const HalfPlane& worst = planes.back();
  std::array<HalfPlane, kMostHalfPlanes> bounds;
  std::size_t count = firmCount;
  std::copy_n(planes.begin(), firmCount, bounds.begin());
  for (const HalfPlane& other : planes.subspan(firmCount, planes.size() - firmCount - 1)) {
    const Vector2 normal = other.Normal() - worst.Normal();
    const float length = Length(normal);
    if (length < kParallel) continue;
    const float scale = 1 / length;
    bounds[count++] = HalfPlane::Of(normal * scale, (other.least - worst.least) * scale);
  }

  Vector2 best = worst.Normal() * maxSpeed;
  const auto farthest = [&](const Stretch& s) { return dot(s.along, worst.Normal()) > 0 ? s.high : s.low; };
  // Only rounding can make this fail, since the fallback meets every bound.
  return MeetPlanes(std::span(bounds).first(count), maxSpeed, best, farthest) == count ? best : fallback;
}

}  // namespace

Vector2 ChooseVelocity(std::span<const HalfPlane> planes, int firmCount, Vector2 preferred, float maxSpeed) {
  Vector2 best = ClampLength(preferred, maxSpeed);
  const auto nearest = [&](const Stretch& s) {
    return std::min(std::max(dot(s.along, preferred), s.low), s.high);
  };
  const std::size_t met = MeetPlanes(planes, maxSpeed, best, nearest);
  if (met < static_cast<std::size_t>(firmCount)) return {0, 0};

  float worstShortfall = 0;
  for (std::size_t i = met; i < planes.size(); ++i) {
    if (planes[i].Shortfall(best) <= worstShortfall) continue;
    best = ShareShortfall(planes.first(i + 1), firmCount, maxSpeed, best);
    worstShortfall = planes[i].Shortfall(best);
  }
  return best;
}

}  // namespace drevomil
