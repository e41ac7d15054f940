/*
 * Packs pictures into square pages, with a separate list of pages for each `SpriteUse`. `Place`
 * has the last page of the list reserve room for the padded picture, opens a new page if that
 * fails, writes the texels and returns the region without its padding. Earlier pages are not tried
 * again. `White` places a small picture the same way once and keeps its region.
 */
#include "engine/render/Atlas.h"

#include <stdexcept>

#include "engine/PerRun.h"

namespace drevomil::Atlas {
namespace {

/// Pictures are laid in rows, each as high as its tallest.
struct Page {
  // Held by pointer, so that the plain pointers in regions stay good when the list of pages grows
  // and moves its elements.
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Vector2Int(kPageSize));
  int shelfTop = 0;
  int shelfHeight = 0;
  int cursor = 0;

  std::optional<Vector2Int> Reserve(Vector2Int size) {
    // With the cursor at 2000 in a first row 68 high, a picture 104 wide goes to (0, 68) and
    // leaves the cursor at 104.
    if (cursor + size.x > kPageSize) {
      shelfTop += shelfHeight;
      shelfHeight = 0;
      cursor = 0;
    }
    if (shelfTop + size.y > kPageSize || size.x > kPageSize) return std::nullopt;
    const Vector2Int corner{cursor, shelfTop};
    cursor += size.x;
    // Only the last row can grow, and nothing lies above it yet.
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
  }
};

struct Pages {
  std::vector<Page> of[static_cast<int>(SpriteUse::Count)];
  SpriteRegion white;
  std::shared_ptr<Texture> whitePage;
};
constexpr PerRun<Pages> pages;

/// The picture with its edge repeated into the padding.
std::vector<std::uint8_t> Padded(Vector2Int size, const std::vector<std::uint8_t>& texels) {
  const Vector2Int padded = size + 2 * kPadding;
  std::vector<std::uint8_t> out(std::size_t{4} * padded.x * padded.y);
  for (int y = 0; y < padded.y; ++y) {
    // With 2 of padding and 10 source rows, rows 0 to 2 read source row 0 and rows 11 to 13 read
    // row 9. The picture must be at least 1 texel each way.
    const int sourceY = std::clamp(y - kPadding, 0, size.y - 1);
    for (int x = 0; x < padded.x; ++x) {
      const int sourceX = std::clamp(x - kPadding, 0, size.x - 1);
      std::copy_n(&texels[(std::size_t{4} * (sourceY * size.x + sourceX))], 4,
                  &out[std::size_t{4} * (y * padded.x + x)]);
    }
  }
  return out;
}

}  // namespace

SpriteRegion Place(SpriteUse use, Vector2Int size, const std::vector<std::uint8_t>& texels,
                   std::shared_ptr<Texture>& page) {
  const Vector2Int padded = size + 2 * kPadding;
  // This leaves 2044 texels a side for the picture itself, and ensures that a fresh page always
  // has room, so `corner` is set below.
  if (padded.x > kPageSize || padded.y > kPageSize)
    throw std::length_error("a picture is larger than a page");
  std::vector<Page>& list = pages->of[static_cast<int>(use)];
  std::optional<Vector2Int> corner = list.empty() ? std::nullopt : list.back().Reserve(padded);
  if (!corner) corner = list.emplace_back().Reserve(padded);
  Page& chosen = list.back();
  chosen.texture->Write(*corner, padded, Padded(size, texels));
  page = chosen.texture;
  SpriteRegion region;
  // A plain pointer; the share in the texture goes to the caller through `page`.
  region.texture = page.get();
  region.uvOrigin = Vector2(*corner + kPadding) / float(kPageSize);
  region.uvSpan = Vector2(size) / float(kPageSize);
  region.painted = {{0, 0}, {1, 1}};
  return region;
}

const SpriteRegion& White() {
  Pages& all = *pages;
  if (!all.white.texture) {
    constexpr int kSide = 4;
    all.white = Place(SpriteUse::World, {kSide, kSide}, std::vector<std::uint8_t>(4 * kSide * kSide, 255),
                      all.whitePage);
    // Sampling only its middle keeps the filter off the padding.
    all.white.uvOrigin += all.white.uvSpan * 0.5f;
    // With no span, every point of the region reads the same texel position.
    all.white.uvSpan = Vector2(0);
  }
  return all.white;
}

}  // namespace drevomil::Atlas
