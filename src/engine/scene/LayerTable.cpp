/*
 * Reads layer names and collision pairs from a JSON resource into one table, in which a name's
 * position is its layer number and each layer has a mask of those it collides with. The functions
 * at the end look up that table.
 */
#include "engine/scene/LayerTable.h"

#include <algorithm>
#include <array>

#include "engine/PerRun.h"
#include "engine/assets/Resources.h"

namespace drevomil::LayerTable {
namespace {

struct Table {
  Table() {
    const JsonNode file = Resources::Require("Settings/Layers", ".json").ReadJson();
    for (const JsonNode& name : file.At("layers").Items()) names.push_back(name.String());
    // Checked before the collisions are read, so that the layer numbers found below fit the array.
    if (names.size() > kLayerCount) file.At("layers").Fail("there can be 32 layers at most");
    for (const auto& [name, others] : file.At("collisions").Members()) {
      const int layer = Require(name, others);
      for (const JsonNode& other : others.Items()) {
        const int otherLayer = Require(other.String(), other);
        // Set both ways, so a pair needs naming once: for layers 0 and 3, entry 0 gains bit 3 (8)
        // and entry 3 gains bit 0 (1).
        collisions[layer] |= MaskOf(otherLayer);
        collisions[otherLayer] |= MaskOf(layer);
      }
    }
  }

  int Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
  }

  int Require(const std::string& name, const JsonNode& place) const {
    const int layer = Find(name);
    if (layer < 0) place.Fail("there is no layer " + name);
    return layer;
  }

  std::vector<std::string> names;
  std::array<LayerMask, kLayerCount> collisions{};
};
constexpr PerRun<Table> table;

}  // namespace

int NameToLayer(std::string_view name) { return table->Find(name); }

LayerMask CollidesWith(int layer) { return table->collisions[layer & (kLayerCount - 1)]; }

}  // namespace drevomil::LayerTable
