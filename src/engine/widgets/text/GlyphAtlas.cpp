#include "engine/widgets/text/GlyphAtlas.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/PerRun.h"
#include "engine/render/Texture.h"

namespace drevomil {
namespace {

constexpr int kPageSide = 1024;
/// A screenful of text in two weights and a few sizes takes one or two.
constexpr int kMostPages = 8;
/// Kept clear round each glyph, so that filtering does not bleed in from the neighbours.
constexpr int kGap = 1;

/// Fills each page shelf by shelf, from the top left.
struct Atlas {
  AtlasGlyph Place(const GlyphBitmap& bitmap) {
    AtlasGlyph glyph{.size = bitmap.size, .bearing = bitmap.bearing};
    if (bitmap.size.x <= 0 || bitmap.size.y <= 0) return glyph;
    const Vector2Int room = bitmap.size + Vector2Int(kGap);
    if (room.x > kPageSide || room.y > kPageSide) return glyph;
    if (pages.empty() || cursor.x + room.x > kPageSide) {
      cursor = {0, cursor.y + shelf};
      shelf = 0;
    }
    if (pages.empty() || cursor.y + room.y > kPageSide) {
      pages.push_back(std::make_unique<Texture>(Vector2Int(kPageSide), TextureFormat::Coverage));
      cursor = {0, 0};
      shelf = 0;
    }
    Texture& page = *pages.back();
    page.Write(cursor, bitmap.size, bitmap.coverage);
    glyph.texture = &page;
    const Vector2 side(kPageSide);
    glyph.uv = {Vector2(cursor) / side, Vector2(cursor + bitmap.size) / side};
    cursor.x += room.x;
    shelf = std::max(shelf, room.y);
    return glyph;
  }

  std::vector<std::unique_ptr<Texture>> pages;
  std::map<GlyphRequest, AtlasGlyph> glyphs;
  Vector2Int cursor{0};
  int shelf = 0;
};
constexpr PerRun<Atlas> atlas;

}  // namespace

namespace GlyphAtlas {

const AtlasGlyph& Get(const GlyphRequest& request) {
  const auto found = atlas->glyphs.find(request);
  if (found != atlas->glyphs.end()) return found->second;
  return atlas->glyphs[request] = atlas->Place(Font::Rasterise(request));
}

int PageCount() { return static_cast<int>(atlas->pages.size()); }

void TrimIfFull() {
  if (PageCount() <= kMostPages) return;
  atlas->glyphs.clear();
  atlas->pages.clear();
  atlas->cursor = Vector2Int(0);
  atlas->shelf = 0;
}

}  // namespace GlyphAtlas
}  // namespace drevomil
