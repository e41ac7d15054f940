#include "engine/render/Sprite.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/assets/ContentError.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

namespace drevomil {
namespace {

/// The smallest raster, as a share of the drawing's size; finer steps would only rasterise more often.
constexpr float kCoarsestScale = 0.25f;
constexpr int kLargestRepeating = 2048;
/// Below this opacity a texel does not count as painted.
constexpr std::uint8_t kPaintedAlpha = 8;
inline constexpr Vector2 kStandingPivot{128, 244};
inline constexpr float kStandingSide = 256;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The value of an attribute of one element's opening tag, quoted either way.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    std::size_t next = at + name.size();
    while (next < tag.size() && IsSpace(tag[next])) ++next;
    if (next >= tag.size() || tag[next] != '=') continue;
    do ++next;
    while (next < tag.size() && IsSpace(tag[next]));
    if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) continue;
    const std::size_t end = tag.find(tag[next], next + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(next + 1, end - next - 1));
  }
  return std::nullopt;
}

/// The opening tag of the root <svg> element.
std::optional<std::string_view> RootTag(std::string_view svg) {
  for (std::size_t at = svg.find("<svg"); at != std::string_view::npos; at = svg.find("<svg", at + 1)) {
    const std::size_t after = at + 4;
    if (after < svg.size() && !IsSpace(svg[after]) && svg[after] != '>') continue;
    const std::size_t end = svg.find('>', after);
    if (end == std::string_view::npos) return std::nullopt;
    return svg.substr(at, end - at + 1);
  }
  return std::nullopt;
}

std::vector<float> Numbers(const std::string& text, const ResourceFile& file, std::string_view name) {
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  if (!stream.eof() || numbers.empty()) {
    throw ContentError(file.name + ": " + std::string(name) + " is not a list of numbers");
  }
  return numbers;
}

float Number(const std::string& tag, std::string_view name, const ResourceFile& file) {
  std::optional<std::string> text = Attribute(tag, name);
  if (!text) throw ContentError(file.name + ": the <svg> element has no " + std::string(name));
  // Drawing programs often write the unit, which here is always the pixel.
  if (text->ends_with("px")) text->resize(text->size() - 2);
  const std::vector<float> numbers = Numbers(*text, file, name);
  if (numbers.size() != 1 || !(numbers[0] > 0)) {
    throw ContentError(file.name + ": " + std::string(name) + " must be one positive number");
  }
  return numbers[0];
}

/// Raster scales go up in steps of a half power of two, so that a picture is never shrunk by more than that
/// on the screen, where its ink lines would flicker.
constexpr float kStepsPerDoubling = 2;

float RasterLevel(float scale) {
  const float steps = std::ceil(std::log2(std::max(scale, kCoarsestScale)) * kStepsPerDoubling - 1e-4f);
  return std::max(kCoarsestScale, std::exp2(steps / kStepsPerDoubling));
}

/// RGBA with premultiplied alpha, rows from the bottom up.
std::vector<std::uint8_t> Rasterize(const std::string& svg, Vector2Int size, const std::string& path) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
  SDL_RWclose(stream);
  if (!drawn) throw std::runtime_error("cannot rasterise " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
  const Vector2Int got{rgba->w, rgba->h};
  std::vector<std::uint8_t> texels(std::size_t{4} * size.x * size.y);
  for (int row = 0; row < std::min(size.y, got.y); ++row) {
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
    std::uint8_t* target = &texels[std::size_t{4} * size.x * (size.y - 1 - row)];
    for (int x = 0; x < std::min(size.x, got.x); ++x) {
      const int alpha = source[4 * x + 3];
      for (int c = 0; c < 3; ++c)
        target[4 * x + c] = static_cast<std::uint8_t>((source[4 * x + c] * alpha + 127) / 255);
      target[4 * x + 3] = static_cast<std::uint8_t>(alpha);
    }
  }
  SDL_FreeSurface(rgba);
  return texels;
}

/// The outline's corners, in texels: its rows' heights, and where each row's cut begins and ends.
struct Sides {
  std::array<float, SpriteRegion::kOutlineRows> heights;
  std::array<float, SpriteRegion::kOutlineRows> left;
  std::array<float, SpriteRegion::kOutlineRows> right;
};

/// Texels kept clear of the outline's sides, since filtering spreads an edge texel about that far.
constexpr float kSideMargin = 1;
constexpr int kSlantSweeps = 6;

/// How far the left end of row `row` may move right while the sides of the bands above and below it still
/// pass left of every painted texel. `inner[y]` is the leftmost painted texel of texel row y, mirrored for
/// the right side by the caller.
float FarthestIn(const Sides& sides, const std::array<float, SpriteRegion::kOutlineRows>& ends,
                 const std::vector<float>& inner, int row, int bottom, int top) {
  float farthest = std::numeric_limits<float>::max();
  for (int band = std::max(0, row - 1); band <= std::min(row, SpriteRegion::kOutlineRows - 2); ++band) {
    const float low = sides.heights[band], high = sides.heights[band + 1];
    if (high <= low) continue;
    const bool isBottom = band == row;
    const float other = isBottom ? ends[band + 1] : ends[band];
    for (int y = std::max(bottom, int(std::floor(low))); y < std::min(top, int(std::ceil(high))); ++y) {
      if (inner[y] == std::numeric_limits<float>::max()) continue;
      for (const float h : {std::max(float(y), low), std::min(float(y + 1), high)}) {
        const float t = (h - low) / (high - low);
        // This end's share of the side at that height.
        const float share = isBottom ? 1 - t : t;
        if (share <= 1e-4f) continue;
        farthest = std::min(farthest, (inner[y] - kSideMargin - other * (1 - share)) / share);
      }
    }
  }
  return farthest;
}

/// Moves the rows' ends inward, one at a time, as far as they may go.
void Slant(Sides& sides, const std::vector<int>& left, const std::vector<int>& right, int bottom, int top) {
  constexpr float kEmpty = std::numeric_limits<float>::max();
  // The right side is fitted as a left side, mirrored.
  std::vector<float> fromLeft(left.size(), kEmpty), fromRight(right.size(), kEmpty);
  for (int y = bottom; y < top; ++y) {
    if (right[y] < 0) continue;
    fromLeft[y] = float(left[y]);
    fromRight[y] = -float(right[y]);
  }
  Sides fitted = sides;
  for (float& end : fitted.right) end = -end;
  for (int sweep = 0; sweep < kSlantSweeps; ++sweep) {
    for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
      fitted.left[row] =
          std::max(fitted.left[row], FarthestIn(fitted, fitted.left, fromLeft, row, bottom, top));
      fitted.right[row] =
          std::max(fitted.right[row], FarthestIn(fitted, fitted.right, fromRight, row, bottom, top));
    }
  }
  for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
    // A row in a gap of the picture has nothing to hold its ends apart; there the square cut stays, which
    // only widens the bands beside it.
    const float newLeft = fitted.left[row], newRight = -fitted.right[row];
    if (newLeft > newRight) continue;
    sides.left[row] = newLeft;
    sides.right[row] = newRight;
  }
}

/// The painted rectangle, and level cuts whose trapezoids between them hold every painted texel.
void Outline(SpriteRegion& region, Vector2Int size, const std::vector<std::uint8_t>& texels) {
  const auto alphaAt = [&](int x, int y) { return texels[std::size_t{4} * (y * size.x + x) + 3]; };
  std::vector<int> left(size.y, size.x), right(size.y, -1);
  int bottom = size.y, top = -1;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (alphaAt(x, y) < kPaintedAlpha) continue;
      left[y] = std::min(left[y], x);
      right[y] = std::max(right[y], x + 1);
    }
    if (right[y] >= 0) {
      bottom = std::min(bottom, y);
      top = y + 1;
    }
  }
  if (top < 0) {
    region.painted = {{0, 0}, {0, 0}};
    for (auto& row : region.outline) row = {0, 0, 0};
    return;
  }
  int minLeft = size.x, maxRight = 0;
  for (int y = bottom; y < top; ++y) {
    if (right[y] < 0) continue;
    minLeft = std::min(minLeft, left[y]);
    maxRight = std::max(maxRight, right[y]);
  }
  const Vector2 texel = 1.f / Vector2(size);
  region.painted = {Vector2(minLeft, bottom) * texel, Vector2(maxRight, top) * texel};

  constexpr int kBands = SpriteRegion::kOutlineRows - 1;
  std::array<std::pair<int, int>, kBands> bands;
  for (int band = 0; band < kBands; ++band) {
    const int from = bottom + (top - bottom) * band / kBands;
    const int to = bottom + (top - bottom) * (band + 1) / kBands;
    bands[band] = {size.x, -1};
    for (int y = from; y < std::max(to, from + 1) && y < top; ++y) {
      if (right[y] < 0) continue;
      bands[band].first = std::min(bands[band].first, left[y]);
      bands[band].second = std::max(bands[band].second, right[y]);
    }
    if (bands[band].second < 0) bands[band] = {minLeft, maxRight};
  }
  // Square-cornered bands are safe, and the sides are then slanted inward as far as the painted texels let
  // them: what lies outside costs as much to fill as what is painted.
  Sides sides;
  for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
    const auto& below = bands[std::max(0, row - 1)];
    const auto& above = bands[std::min(kBands - 1, row)];
    sides.heights[row] = bottom + (top - bottom) * float(row) / kBands;
    sides.left[row] = float(std::min(below.first, above.first));
    sides.right[row] = float(std::max(below.second, above.second));
  }
  Slant(sides, left, right, bottom, top);
  for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
    region.outline[row] = {region.painted.min.y + region.painted.Size().y * row / kBands,
                           sides.left[row] * texel.x, sides.right[row] * texel.x};
  }
}

}  // namespace

Rect SpriteRegion::Reached() const {
  const Vector2 texels = uvSpan * (texture ? Vector2(texture->Size()) : Vector2(0));
  // A region that is one texel stretched, as plain white is, fills all of what it is drawn on.
  if (texels.x <= 0 || texels.y <= 0) return {{0, 0}, {1, 1}};
  if (painted.Size().x <= 0 || painted.Size().y <= 0) return painted;
  const Vector2 texel = 1.f / texels;
  return {glm::max(painted.min - texel, Vector2(0)), glm::min(painted.max + texel, Vector2(1))};
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path_ = file.path;
  sprite->svg_ = file.Read();
  const std::optional<std::string_view> root = RootTag(sprite->svg_);
  if (!root) throw ContentError(file.name + ": there is no <svg> element");
  const std::string tag(*root);
  sprite->size_ = {Number(tag, "width", file), Number(tag, "height", file)};
  if (const auto ppu = Attribute(tag, "data-pixels-per-unit"))
    sprite->pixelsPerUnit_ = Number(tag, "data-pixels-per-unit", file);
  const bool standing = (file.path.starts_with("Art/Figures/") || file.path.starts_with("Art/Scenery/")) &&
                        sprite->size_ == Vector2(kStandingSide);
  Vector2 pivotPixels = standing ? kStandingPivot : sprite->size_ * 0.5f;
  if (const auto pivot = Attribute(tag, "data-pivot")) {
    const std::vector<float> numbers = Numbers(*pivot, file, "data-pivot");
    if (numbers.size() != 2) throw ContentError(file.name + ": data-pivot must be two numbers");
    pivotPixels = {numbers[0], numbers[1]};
  }
  sprite->pivot_ = {pivotPixels.x / sprite->size_.x, 1 - pivotPixels.y / sprite->size_.y};
  if (const auto border = Attribute(tag, "data-border")) {
    const std::vector<float> numbers = Numbers(*border, file, "data-border");
    if (numbers.size() == 1) {
      sprite->border_ = Vector4(numbers[0]);
    } else if (numbers.size() == 4) {
      sprite->border_ = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
      throw ContentError(file.name + ": data-border must be one number or four");
    }
  }
  return sprite;
}

float Sprite::RasterScale(SpriteUse use, float scale) const {
  const int largest =
      use == SpriteUse::Repeating ? kLargestRepeating : Atlas::kPageSize - 2 * Atlas::kPadding;
  const float cap = largest / std::max(size_.x, size_.y);
  return std::min(RasterLevel(scale), cap);
}

const SpriteRegion& Sprite::Region(SpriteUse use, float scale) const {
  std::map<float, Raster>& rasters = rasters_[static_cast<int>(use)];
  const float wanted = RasterScale(use, scale);
  // Mipmaps shrink a repeating picture, so the largest yet serves all that are smaller. Those that it
  // outgrew are kept, since the frame being built may still name their textures.
  if (use == SpriteUse::Repeating && !rasters.empty() && rasters.rbegin()->first >= wanted) {
    return rasters.rbegin()->second.region;
  }
  const auto found = rasters.find(wanted);
  return found != rasters.end() ? found->second.region : Rasterise(use, wanted).region;
}

const Sprite::Raster& Sprite::Rasterise(SpriteUse use, float rasterScale) const {
  Raster raster;
  const Vector2Int pixels = glm::max(Vector2Int(1), Vector2Int(glm::ceil(size_ * rasterScale)));
  const std::vector<std::uint8_t> texels = Rasterize(svg_, pixels, path_);
  if (use == SpriteUse::Repeating) {
    const int mips = 1 + static_cast<int>(std::floor(std::log2(std::max(pixels.x, pixels.y))));
    if (raster.texture) raster.retired.push_back(std::move(raster.texture));
    raster.texture = std::make_shared<Texture>(pixels, TextureFormat::Rgba, mips, true);
    raster.texture->Write({0, 0}, pixels, texels);
    raster.region.texture = raster.texture.get();
    raster.region.uvOrigin = {0, 0};
    raster.region.uvSpan = {1, 1};
  } else {
    raster.region = Atlas::Place(use, pixels, texels, raster.texture);
  }
  Outline(raster.region, pixels, texels);
  return rasters_[static_cast<int>(use)][rasterScale] = std::move(raster);
}

}  // namespace drevomil
