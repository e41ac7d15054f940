/// The clips of a style of movement for cut-out figures, baked into vertex frames when they are loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace drevomil {

/// Where a figure's level cuts have gone, from its feet up. Units are its height, with x toward its face.
struct MeshFrame {
  struct Row {
    /// How far the cut's middle has moved.
    Vector2 shift{0, 0};
    /// What has become of its x axis.
    Vector2 axis{1, 0};
  };
  std::array<Row, SpriteRegion::kOutlineRows> rows;
};

struct MeshClip {
  /// A clip that does not loop holds its last frame.
  MeshFrame Sample(float time) const;

  std::string name;
  float seconds = 1;
  bool loops = false;
  /// Evenly spaced from the start to the end.
  std::vector<MeshFrame> frames;
};

struct MeshAnimation {
  static constexpr std::string_view kExtension = ".meshanim";
  static Asset<MeshAnimation> Load(const ResourceFile& file);

  const MeshClip* Find(std::string_view name) const;

  std::vector<MeshClip> clips;
};

}  // namespace drevomil
