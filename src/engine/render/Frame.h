/// One built frame: the vertices of everything that is seen, and the draw calls that show them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/PropertyBlock.h"

namespace drevomil {

class Texture;
struct Material;

struct DrawVertex {
  Vector3 position;
  Vector2 uv;
  /// Straight alpha; the texture's premultiplied texel is multiplied by it.
  Color color;
  /// Additive share, flash and dissolve, each 0..1.
  Vector3 effects;
};

/// The effects that travel with the vertices, as bits of `DrawCall::effects`.
inline constexpr std::uint8_t kAdditiveEffect = 1;
inline constexpr std::uint8_t kFlashEffect = 2;
inline constexpr std::uint8_t kDissolveEffect = 4;
inline constexpr std::uint8_t kEveryEffect = kAdditiveEffect | kFlashEffect | kDissolveEffect;

/// What has to be equal for two pieces to share a draw call.
struct Paint {
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  PropertyBlock values;
  std::optional<Rect> clip;
  /// Drawn in screen pixels instead of through the camera.
  bool overlay = false;

  bool operator==(const Paint&) const = default;
};

struct DrawCall {
  Paint paint;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  /// The effects that some piece of it uses. The device leaves the others out of its shader, since in
  /// software each costs time on every fragment, whether it is on or not.
  std::uint8_t effects = 0;
  /// Whether the corners of some triangle differ in colour. Where none do, the colour is not interpolated,
  /// which in software also costs time on every fragment.
  bool blendsColours = false;
};

struct Frame {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCall> calls;
  glm::mat4 viewProjection{1};
  glm::mat4 screenProjection{1};
  Color background = kBlack;
  Vector2Int size{0, 0};
  float time = 0;
};

}  // namespace drevomil
