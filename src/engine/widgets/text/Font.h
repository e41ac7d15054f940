/// The interface's one typeface, in its regular and its bold weight.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace drevomil {

struct GlyphRequest {
  char32_t code = 0;
  int pixelSize = 0;
  /// How far the shape is grown on every side, in quarters of a pixel.
  int outlineQuarters = 0;
  bool bold = false;

  auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
  Vector2Int size{0};
  Vector2Int bearing{0};               ///< From the pen to the top left corner.
  std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

/// These throw `ContentError` when the font is not installed.
namespace Font {

bool HasCharacter(char32_t code);
/// In font sizes.
float Advance(char32_t code, bool bold);
/// From the baseline up to the top of the tallest characters, and down to the bottom of the lowest, in
/// font sizes. The two add up to one.
float Ascent();
float Descent();
GlyphBitmap Rasterise(const GlyphRequest& request);

}  // namespace Font
}  // namespace drevomil
