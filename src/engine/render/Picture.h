/// Pixels in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drevomil {

struct Picture {
  static constexpr int kChannels = 4;

  Picture() = default;
  /// Transparent all over.
  explicit Picture(Vector2Int pixels) : size(pixels), bytes(std::size_t{kChannels} * pixels.x * pixels.y) {}

  /// Row 0 is the top one.
  std::uint8_t* Texel(int x, int row) {
    return &bytes[(static_cast<std::size_t>(row) * size.x + x) * kChannels];
  }
  const std::uint8_t* Texel(int x, int row) const { return const_cast<Picture*>(this)->Texel(x, row); }
  /// At a screen point, so counted from the bottom left. Throws outside the picture.
  Color At(int x, int y) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  Vector2Int size{0, 0};
  /// RGBA with premultiplied alpha.
  std::vector<std::uint8_t> bytes;
};

}  // namespace drevomil
