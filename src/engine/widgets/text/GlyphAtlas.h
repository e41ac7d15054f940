/// Rasterised glyphs, kept in a few large textures so that a whole screen of text takes few draw calls.
#pragma once

#include "engine/math/Shapes.h"
#include "engine/widgets/text/Font.h"

namespace drevomil {

class Texture;

struct AtlasGlyph {
  /// None for a glyph without pixels, such as white space.
  const Texture* texture = nullptr;
  /// The first corner is the top left one.
  Rect uv{};
  Vector2Int size{0};
  Vector2Int bearing{0};
};

namespace GlyphAtlas {

/// Rasterises the glyph the first time it is asked for.
const AtlasGlyph& Get(const GlyphRequest& request);
/// Textures in use, for tests and statistics.
int PageCount();
/// Forgets every glyph once they fill too many pages, as after the window has been resized through many
/// sizes. Only between frames: what was painted with the old pages is gone with them.
void TrimIfFull();

}  // namespace GlyphAtlas
}  // namespace drevomil
