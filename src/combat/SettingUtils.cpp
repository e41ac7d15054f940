/*
 * Reads and writes the look settings through the preference store, and turns drags into angles.
 * Get hands the store a default scaled like the stored values, so both are divided back in the
 * same way.
 */
#include "combat/SettingUtils.h"

#include <array>
#include <utility>

#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/storage/Preferences.h"

namespace drevomil::SettingUtils {

namespace {

/// Values are kept as whole hundredths, so that the store holds plain integers.
constexpr float kStoredScale = 100;
constexpr float kPercent = 0.01f;

constexpr std::array<std::pair<std::string_view, float>, 9> kDefaults{{
    {Texts::YawAngleRate, 0.2f},
    {Texts::PitchAngleRate, 0.2f},
    {Texts::YawAngleRateScoping, 0.1f},
    {Texts::PitchAngleRateScoping, 0.1f},
    {Texts::PitchAngleLimit, 60},
    {Texts::IgnoreDeltaXOnDrag, 0},
    {Texts::IgnoreDeltaYOnDrag, 0},
    {Texts::FreePerspectiveX, 0},
    {Texts::FreePerspectiveY, 0},
}};

float DefaultOf(std::string_view key) {
  for (const auto& [name, value] : kDefaults) {
    if (name == key) return value;
  }
  return 0;
}

}  // namespace

float Get(std::string_view key) {
  const float fallback = DefaultOf(key);
  return static_cast<float>(Preferences->GetInt(key, static_cast<int>(fallback * kStoredScale))) /
         kStoredScale;
}

void Set(std::string_view key, float value) {
  // The cast cuts off what is finer than a hundredth: 0.256 is stored as 25 and read back as 0.25.
  Preferences->SetInt(key, static_cast<int>(value * kStoredScale));
}

float DeltaToAngle(float delta) {
  // The touch factor counts in hundredths of a degree per unit: a drag of 50 at factor 20 gives 10
  // degrees.
  return delta * static_cast<float>(StaticDatas->TouchMoveFactor()) * kPercent;
}

}  // namespace drevomil::SettingUtils
