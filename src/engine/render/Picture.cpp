/*
 * Reads single pixels back and saves the whole picture as a PNG. Both undo the premultiplied alpha
 * of `bytes`, and neither changes them.
 */
#include "engine/render/Picture.h"

#include <SDL2/SDL_image.h>

#include <fmt/format.h>

#include <stdexcept>

namespace drevomil {

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
    throw std::out_of_range(fmt::format("({}, {}) lies outside a picture of {} x {}", x, y, size.x, size.y));
  }
  // `y` counts from the bottom and rows from the top: in a picture 10 high, y = 0 reads row 9.
  const std::uint8_t* texel = Texel(x, size.y - 1 - y);
  const float alpha = texel[3] / 255.f;
  // Leaves before the division by alpha below.
  if (alpha == 0) return kClear;
  const auto straight = [&](std::uint8_t channel) { return std::min(1.f, channel / 255.f / alpha); };
  return {straight(texel[0]), straight(texel[1]), straight(texel[2]), alpha};
}

void Picture::SavePng(const std::string& file) const {
  // The surface below borrows this copy's memory, so the copy has to outlive it.
  std::vector<std::uint8_t> straight(bytes);
  for (std::size_t i = 0; i + 3 < straight.size(); i += kChannels) {
    const int alpha = straight[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<std::uint8_t>(std::min(255, straight[i + c] * 255 / alpha));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, 32,
                                                            size.x * kChannels, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(fmt::format("cannot save {}: {}", file, SDL_GetError()));
  const int failed = IMG_SavePNG(surface, file.c_str());
  // Freed before the check, so that a failed save does not leak it.
  SDL_FreeSurface(surface);
  if (failed) throw std::runtime_error(fmt::format("cannot save {}: {}", file, IMG_GetError()));
}

}  // namespace drevomil
