/// The drag-to-angle settings of the touch look controls, kept scaled in the preference store.
#pragma once

#include <string_view>

namespace drevomil::SettingUtils {

/// The stored value, or its default; unknown keys give 0.
float Get(std::string_view key);
void Set(std::string_view key, float value);
/// A drag in screen units as degrees, by the player's touch factor.
float DeltaToAngle(float delta);

}  // namespace drevomil::SettingUtils
