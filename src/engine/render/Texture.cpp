/*
 * Queues pixel writes in memory and has the device release the texture on destruction.
 */
#include "engine/render/Texture.h"

#include "engine/render/Device.h"

namespace drevomil {

Texture::~Texture() { Device::Release(*this); }

void Texture::Write(Vector2Int corner, Vector2Int size, std::vector<std::uint8_t> texels, int mipLevel) {
  pending_.push_back({corner, size, std::move(texels), mipLevel});
}

void Texture::Clear() {
  pending_.clear();
  // For 256 x 256 texels, 65536 bytes as Coverage or 262144 as Rgba, all zero.
  const std::size_t bytes = std::size_t{format_ == TextureFormat::Coverage ? 1u : 4u} * size_.x * size_.y;
  Write({0, 0}, size_, std::vector<std::uint8_t>(bytes));
}

}  // namespace drevomil
