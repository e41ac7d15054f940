/// The field of view that keeps a screen of any shape seeing as wide as a 9:16 or 16:9 one.
#pragma once

namespace drevomil::GameHelper {

/// Degrees in, degrees out; for a screen of the given pixel size.
float AdaptiveFov(float fov, float screenWidth, float screenHeight);
/// For the present screen.
float AdaptiveFov(float fov);

}  // namespace drevomil::GameHelper
