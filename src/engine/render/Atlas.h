/// Shared textures that sprites are packed into, a page at a time, so that what is drawn together shares one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace drevomil {

namespace Atlas {

inline constexpr int kPageSize = 2048;
/// Kept free round every picture, and filled with its edge, so that filtering never reaches a neighbour.
inline constexpr int kPadding = 2;

/// Puts the RGBA picture, `size` large with rows from the bottom up, on a page of that use. Throws when it
/// is larger than a page.
SpriteRegion Place(SpriteUse use, Vector2Int size, const std::vector<std::uint8_t>& texels,
                   std::shared_ptr<Texture>& page);
/// Plain white, on the first page of the world's atlas, so that untextured things batch with sprites.
const SpriteRegion& White();

}  // namespace Atlas
}  // namespace drevomil
