/// Breaks styled characters into lines and places them, in canvas units whatever the screen.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/widgets/text/RichText.h"

namespace drevomil {

struct TextFormat {
  Vector2 room{0};
  float fontSize = 0;
  float minFontSize = 0;
  float lineSpacing = 0;
  float alignX = 0;  ///< 0 left, 1 right.
  bool bold = false;
  bool wrap = false;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  StyledCharacter character;  ///< With its final size and weight.
  Vector2 pen;                ///< On the baseline.
  Rect box;
};

/// The origin is the top left corner of the lines, which run down from it.
struct TextLayout {
  /// Only the visible characters.
  std::vector<PlacedGlyph> glyphs;
  Vector2 size{0};
  int lineCount = 0;

  bool FitsIn(Vector2 room) const;
};

/// A line may break between any two Chinese characters, but not inside a word or a number, not before
/// closing punctuation and not after an opening one.
TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format);

}  // namespace drevomil
