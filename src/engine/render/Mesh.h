/// Triangles, seen from the side on which they run clockwise.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Shapes.h"

namespace drevomil {

/// A JSON file: a built-in shape, `{"shape": "Sphere"}`, or the lists `positions`, `triangles` and, if it
/// is to carry a picture, `uvs`.
struct Mesh {
  static constexpr std::string_view kExtension = ".mesh";
  static Asset<Mesh> Load(const ResourceFile& file);

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  /// Points of a sprite.
  std::vector<Vector2> uvs;
  /// Three indices each.
  std::vector<std::uint32_t> triangles;
  Bounds bounds;
};

}  // namespace drevomil
