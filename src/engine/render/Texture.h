/// Pixels for the graphics device. Writing needs no GL context: it is passed on when the texture is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace drevomil {

enum class TextureFormat {
  Rgba,      ///< Four bytes a texel, with premultiplied alpha.
  Coverage,  ///< One byte a texel, which draws as white of that opacity: glyphs.
};

/// Starts transparent. Row 0 is at v = 0.
class Texture {
 public:
  explicit Texture(Vector2Int size, TextureFormat format = TextureFormat::Rgba, int mipLevels = 1,
                   bool repeats = false)
      : size_(size), format_(format), mipLevels_(mipLevels), repeats_(repeats) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Vector2Int Size() const { return size_; }
  /// Replaces a rectangle of one mip level with tightly packed rows.
  void Write(Vector2Int corner, Vector2Int size, std::vector<std::uint8_t> texels, int mipLevel = 0);
  /// Makes it transparent again.
  void Clear();

 private:
  friend class Device;
  friend class TextureUpload;

  struct Patch {
    Vector2Int corner;
    Vector2Int size;
    std::vector<std::uint8_t> texels;
    int mipLevel;
  };

  Vector2Int size_;
  TextureFormat format_;
  int mipLevels_;
  bool repeats_;
  mutable std::vector<Patch> pending_;
  mutable unsigned glName_ = 0;
};

}  // namespace drevomil
