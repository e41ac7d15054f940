/// A picture from an SVG file, rasterised when it is first drawn, and again when it is drawn larger.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Shapes.h"

namespace drevomil {

class Texture;

/// Sprites that are drawn together share an atlas, so that they make one draw call.
enum class SpriteUse { World, Overlay, Repeating, Count };

/// Where a rasterised sprite lies. Points of a sprite run from (0, 0) at its bottom left to (1, 1).
struct SpriteRegion {
  static constexpr int kOutlineRows = 4;
  /// A level cut through the outline.
  struct Row {
    float y = 0;
    float left = 0;
    float right = 1;
  };

  Vector2 Uv(Vector2 point) const { return uvOrigin + uvSpan * point; }
  /// The painted rectangle and the texel round it that filtering reaches: all of it that needs drawing.
  Rect Reached() const;

  const Texture* texture = nullptr;
  Vector2 uvOrigin;
  Vector2 uvSpan;
  /// Two shapes round all that is not transparent. The outline goes from the bottom up.
  Rect painted;
  std::array<Row, kOutlineRows> outline;
};

/// Besides `width` and `height`, the <svg> element may have:
///
///     data-pivot="128 244"         in pixels from the top left, as the drawing's own coordinates are
///     data-pixels-per-unit="128"
///     data-border="24 24 24 24"    for nine-slicing: left, bottom, right, top; or one number for all
///
/// The pivot is the centre, except that a sprite under Art/Figures or Art/Scenery of 256 x 256 stands on
/// (128, 244).
class Sprite {
 public:
  static constexpr std::string_view kExtension = ".svg";
  static Asset<Sprite> Load(const ResourceFile& file);

  const std::string& Path() const { return path_; }
  /// In the drawing's pixels.
  Vector2 Size() const { return size_; }
  /// A point of the sprite, 0..1 from the bottom left.
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 WorldSize() const { return size_ / pixelsPerUnit_; }
  /// Left, bottom, right and top, in the drawing's pixels.
  Vector4 Border() const { return border_; }

  /// A raster that is sharp where one pixel of the drawing covers `scale` pixels of the screen, and not much
  /// larger, so that what is drawn small is not sampled from a large picture. Ask anew for every frame, and
  /// only to draw: rasterising takes milliseconds. The reference lasts as long as the sprite.
  const SpriteRegion& Region(SpriteUse use, float scale) const;

 private:
  struct Raster {
    SpriteRegion region;
    std::shared_ptr<Texture> texture;
    /// Coarser rasters of a repeating sprite that draw calls of the frame being built may still name. A
    /// raster only grows sharper, so there are few.
    std::vector<std::shared_ptr<Texture>> retired;
  };

  /// Power-of-two scales, or for a repeating sprite the largest asked for, which its mipmaps shrink.
  float RasterScale(SpriteUse use, float scale) const;
  const Raster& Rasterise(SpriteUse use, float rasterScale) const;

  std::string path_;
  std::string svg_;
  Vector2 size_;
  Vector2 pivot_{0.5f, 0.5f};
  Vector4 border_;
  float pixelsPerUnit_ = 128;
  /// By use, then by raster scale.
  mutable std::array<std::map<float, Raster>, static_cast<int>(SpriteUse::Count)> rasters_;
};

}  // namespace drevomil
