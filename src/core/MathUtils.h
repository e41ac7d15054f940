/// Unit factors, the comparisons behind conditions, and numbers and durations as the player reads them.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/CompareType.h"
#include "engine/math/Math.h"

namespace drevomil {

class SceneObject;

namespace MathUtils {

inline constexpr float MillsecondToSecond = 0.001f;
/// Pick-ups give their stat gains in ten-thousandths.
inline constexpr float PercentParamToFloat = 0.0001f;

/// `origin` is the condition's parameter and `target` the tested value: `Greater` is `target > origin`.
bool CheckCompareInt(int origin, int target, CompareType compare);
/// Values within a millionth of each other count as equal.
bool CheckCompareFloat(float origin, float target, CompareType compare);

/// Rounds up: 0.123 reads "13%".
std::string ToPercentString(float val);

/// The device's local time, in seconds since the start of the year 1.
double GetCurrentTimeSecond();

/// Durations in fields of two digits. Whole days are dropped, and a negative duration reads as zero.
std::string GetMinuteSecoundByTotalSecond(float second);
std::string GetHourMinuteSecoundByTotalSecond(float second);
std::string GetTotalMinuteByTotalSecond(float second);
std::string GetHourByTotalSecond(float second);
std::string GetMinuteByTotalSecond(float second);
std::string GetSecondByTotalSecond(float second);

inline constexpr int kUnitCount = 83;
/// The suffix for 1000 to the power of the index.
const std::array<std::string, kUnitCount>& UnitString();
/// The decimal exponent. Below 10^15 a minus sign counts as a digit.
int GetNumberDigit(double num);
/// 1234 reads "1.2K". Numbers beyond the last unit stay in that unit.
std::string GetSpecialUnitNumber(double num);

Vector3 TransformPointUnscaled(const SceneObject& transform, const Vector3& position);
Vector3 InverseTransformPointUnscaled(const SceneObject& transform, const Vector3& position);

inline std::array<float, 3> ToArray(const Vector3& v) { return {v.x, v.y, v.z}; }
/// Throws `std::out_of_range` for fewer than three values.
Vector3 ToVector3(std::span<const float> values);

}  // namespace MathUtils
}  // namespace drevomil
