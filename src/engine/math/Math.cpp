/*
 * Implements the scalar, vector and rotation helpers, with the degenerate inputs settled here
 * instead of by callers: equal bounds, vectors without direction and NaN conversions get a fixed
 * answer. Rotations are built from unit axes, and blends are normalized again so that rounding
 * does not pile up.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace drevomil {

float InverseLerp(float from, float to, float value) {
  // Bounds may be reversed: from 10 to 0, the value 7.5 gives 0.25.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
  // Rounding down wraps negatives upward: -30 in a length of 360 gives 330. A zero length yields
  // NaN, which fails the test below and gives 0.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land a hair outside at either end.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
  // NaN passes through `Clamp` unchanged, and casting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
  const float distance = Distance(from, to);
  // A negative step moves away from the target, so a zero distance needs its own test before the
  // division.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float Angle(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (a == kZero || b == kZero) return 0;
  // Stays accurate near 0 and 180 degrees, where an arc cosine loses precision.
  return std::atan2(Length(cross(a, b)), dot(a, b)) * kRadToDeg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return dot(axis, cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(const Vector3& degrees) {
  return Yaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const Vector3 forward = rotation * kForward;
  const Vector3 right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  Vector3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    // Both heights shrink alike with the pitch, so their ratio still gives the roll.
    radians.z = std::atan2(right.y, (rotation * kUp).y);
  } else {
    // Straight up or down, yaw and roll are the same turn: call it yaw.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Without the snap, a rounding error just below zero would come out as almost 360.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion Yaw(float degrees) { return glm::angleAxis(degrees * kDegToRad, kUp); }

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vector3 x = Normalized(cross(up, z));
  // With `forward` along `up`, any level axis will do: the part of right that is square to `z`,
  // unless `z` itself lies close to right.
  if (x == kZero) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quaternion Normalized(const Quaternion& q) { return glm::normalize(q); }

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
  // and keeps the sum of unit inputs well away from zero.
  return Normalized(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const Quaternion& from, const Quaternion& to) {
  const Quaternion turn = Inverse(from) * to;
  // The absolute value picks the shorter turn, so the result stays within 0..180.
  return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // A negative limit stays at `from`, since `Slerp` clamps its factor.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace drevomil
