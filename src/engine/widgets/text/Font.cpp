/*
 * Measures characters and rasterises glyphs through FreeType. One per-run object holds the
 * library, both faces, the stroker and the advances measured so far. Loading a character
 * overwrites its face's single glyph slot, so each result is copied out before the next load.
 * Advances are independent of pixel size, while bitmaps are made for one size and outline width.
 */
#include "engine/widgets/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <string>
#include <unordered_map>

#include "engine/PerRun.h"
#include "engine/assets/ContentError.h"

namespace drevomil {
namespace {

constexpr std::array<const char*, 2> kFaceFiles = {
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf",
};
/// FreeType's fixed-point units: 26.6 for lengths.
constexpr int kSubpixels = 64;
// A quarter of a pixel is 64 / 4 = 16 units, so an outline of 6 quarters gives a stroker radius of
// 96, or one and a half pixels.
constexpr int kQuarter = kSubpixels / 4;

struct Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw ContentError("FreeType cannot start");
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
      if (FT_New_Face(library, kFaceFiles[i], 0, &faces[i]) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here; that also closes a face opened before the failure.
        FT_Done_FreeType(library);
        throw ContentError(std::string("the interface's font is not installed: ") + kFaceFiles[i]);
      }
    }
    FT_Stroker_New(library, &stroker);
    const FT_Face regular = faces[0];
    // The descender is negative below the baseline, hence the minus. An ascender of 900 and a
    // descender of -300 give an ascent of 0.75. The regular face speaks for both weights, so mixed
    // text shares one baseline.
    const float above = static_cast<float>(regular->ascender);
    const float below = static_cast<float>(-regular->descender);
    ascent = above / (above + below);
  }
  ~Faces() {
    // The stroker and the faces belong to the library and must go before it.
    FT_Stroker_Done(stroker);
    for (FT_Face face : faces) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  Faces(const Faces&) = delete;

  FT_Face Face(bool bold) const { return faces[bold ? 1 : 0]; }

  FT_Library library = nullptr;
  std::array<FT_Face, 2> faces{};
  FT_Stroker stroker = nullptr;
  float ascent = 0.8f;
  std::array<std::unordered_map<char32_t, float>, 2> advances;
};
constexpr PerRun<Faces> faces;

GlyphBitmap FromBitmap(const FT_Bitmap& bitmap, int left, int top) {
  GlyphBitmap glyph;
  glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  glyph.bearing = {left, top};
  glyph.coverage.resize(static_cast<std::size_t>(glyph.size.x) * glyph.size.y);
  for (int row = 0; row < glyph.size.y; ++row) {
    // FreeType's rows lie `pitch` bytes apart and may be padded; copying row by row packs them to
    // exactly the glyph's width.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy_n(source, glyph.size.x,
                glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.size.x);
  }
  return glyph;
}

}  // namespace

namespace Font {

// Index 0 is FreeType's missing glyph. Only the regular face is asked.
bool HasCharacter(char32_t code) { return FT_Get_Char_Index(faces->Face(false), code) != 0; }

float Advance(char32_t code, bool bold) {
  auto& cache = faces->advances[bold ? 1 : 0];
  if (const auto found = cache.find(code); found != cache.end()) return found->second;
  const FT_Face face = faces->Face(bold);
  float advance = 0;
  // Unscaled advances come in font units: 500 in a face of 1000 units per em gives 0.5, which is
  // 12 at font size 24. No pixel size needs to be set first.
  if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
    advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
  }
  // A character that fails to load is remembered with advance 0 and not tried again.
  cache[code] = advance;
  return advance;
}

float Ascent() { return faces->ascent; }

float Descent() { return 1 - faces->ascent; }

GlyphBitmap Rasterise(const GlyphRequest& request) {
  const FT_Face face = faces->Face(request.bold);
  // The size stays set on the shared face, so it is set anew for every glyph. A width of 0 means
  // the same as the height.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, request.pixelSize)));
  if (FT_Load_Char(face, request.code, FT_LOAD_TARGET_LIGHT) != 0) return {};
  if (request.outlineQuarters <= 0) {
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return FromBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
  }
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  FT_Stroker_Set(faces->stroker, request.outlineQuarters * kQuarter, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphBitmap result;
  // The first flag picks the outer border, which yields the whole grown shape. The last flag of
  // both calls frees the glyph being replaced, so `glyph` stays the one to release below, on
  // failure too.
  if (FT_Glyph_StrokeBorder(&glyph, faces->stroker, false, true) == 0 &&
      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = FromBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace Font
}  // namespace drevomil
