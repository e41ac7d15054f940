/// The named layers and which of them collide, from the resource "Settings/Layers".
#pragma once

#include <string_view>

namespace drevomil {

/// One bit a layer.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = ~0;
inline constexpr int kLayerCount = 32;

constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1u << (layer & (kLayerCount - 1))); }

namespace LayerTable {

/// -1 when no layer has that name.
int NameToLayer(std::string_view name);
LayerMask CollidesWith(int layer);

}  // namespace LayerTable
}  // namespace drevomil
