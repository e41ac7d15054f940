/// Numbers, vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are degrees,
/// and every blend clamps its factor to 0..1.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace drevomil {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
/// `q * v` turns a vector; `q * e` applies e in the frame of q.
using Quaternion = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
/// A vector shorter than this has no direction.
inline constexpr float kShortestVector = 1e-5f;

inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps a value into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

/// Conversions that stop at the limits of an int; NaN gives 0.
int TruncateToInt(double value);
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
  return std::sqrt(SqrLength(v));
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return Length(a - b);
}
/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = Length(v);
  return length > kShortestVector ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  const float length = Length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}
using glm::cross;
using glm::dot;

/// The vector without its height.
inline Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
/// 0..180; 0 when either vector has no direction.
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Turns about z, then x, then y. A positive y turns forward toward right; a positive x looks down.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The angles of `Euler`, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Yaw(float degrees);
/// No rotation when `forward` has no direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
inline Quaternion Inverse(const Quaternion& q) { return {q.w, -q.x, -q.y, -q.z}; }
Quaternion Normalized(const Quaternion& q);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
float Angle(const Quaternion& from, const Quaternion& to);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace drevomil
