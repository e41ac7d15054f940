/*
 * Draws a sprite as a strip of quads cut along its outline and bent row by row. `Draw` picks the
 * side the figure looks to, asks the brush for the sprite's region, takes the `MeshFrame` of the
 * animator that `Awake` looked up, or a default one without it, and places two corners for each
 * outline row. `ScaledSize` is the one source of the world size, so drawing, bounds and culling
 * agree on it.
 */
#include "engine/render/CutoutRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/Brush.h"

namespace drevomil {
namespace {

/// How far the object's forward must point across the screen before the figure turns round.
constexpr float kTurnThreshold = 0.05f;

}  // namespace

void CutoutRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Required("sprite", &CutoutRenderer::sprite).Field("height", &CutoutRenderer::height);
}

void CutoutRenderer::Awake() { animator_ = Object().GetComponentInParent<MeshAnimator>(); }

// The y scale cancels out of the width: height 2, aspect 0.5 and scale (3, 2) give 4 tall and 4 *
// 0.5 * 3 / 2 = 3 wide. The floor of 1e-6 avoids 0 / 0 on a flat object.
Vector2 CutoutRenderer::ScaledSize() const {
  const Vector3 scale = Object().WorldScale();
  const float aspect = sprite ? sprite->Size().x / sprite->Size().y : 1;
  const float tall = height * std::abs(scale.y);
  return {tall * aspect * std::abs(scale.x) / std::max(std::abs(scale.y), 1e-6f), tall};
}

Bounds CutoutRenderer::WorldBounds() const {
  const Vector2 size = ScaledSize();
  const Vector2 pivot = sprite ? sprite->Pivot() : Vector2(0.5f);
  const Vector3 center = Object().Position() + kUp * (size.y * (0.5f - pivot.y));
  // As deep as it is wide, since the figure turns with the camera.
  return {center, Vector3(size.x * 0.5f, size.y * 0.5f, size.x * 0.5f)};
}

Sphere CutoutRenderer::CullingSphere() const {
  if (!sprite) return {};
  // Wide enough for any lean, bend or lift that a style gives.
  const Vector2 size = ScaledSize();
  return {Object().Position(), 1.5f * std::max(size.x, size.y)};
}

void CutoutRenderer::Draw(Brush& brush) const {
  if (!sprite) return;
  const View& view = brush.GetView();
  const SceneObject& object = Object();
  const float across = dot(object.Forward(), view.right);
  // Inside the threshold the last side is kept, so a figure that faces the camera or turns its
  // back does not flip to and fro.
  if (std::abs(across) > kTurnThreshold) looksLeft_ = across < 0;

  const Vector2 size = ScaledSize();
  const Vector3 origin = object.Position();
  const SpriteRegion& region = brush.Region(*sprite, SpriteUse::World, origin, size.y);
  if (region.painted.Size().x <= 0) return;
  const MeshFrame frame = animator_ ? animator_->CurrentFrame() : MeshFrame{};
  const Vector2 pivot = sprite->Pivot();
  const float mirror = looksLeft_ ? -1.f : 1.f;
  auto [right, up] = brush.Basis(Facing::Camera, object);
  brush.UseTexture(region.texture);

  std::array<std::uint32_t, 2 * SpriteRegion::kOutlineRows> corners;
  for (int r = 0; r < SpriteRegion::kOutlineRows; ++r) {
    const SpriteRegion::Row& cut = region.outline[r];
    const MeshFrame::Row& move = frame.rows[r];
    const float middle = (cut.left + cut.right) * 0.5f;
    // In figure heights from the pivot, x toward the face.
    const Vector2 rest{(middle - pivot.x) * size.x / size.y, cut.y - pivot.y};
    const Vector2 center = rest + move.shift;
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? cut.left : cut.right;
      const Vector2 offset = move.axis * ((x - middle) * size.x / size.y);
      const Vector2 point = (center + offset) * size.y;
      // Only x is mirrored, and only here, so the shift and axis of a row mean the same for both
      // sides.
      const Vector3 position = origin + right * (point.x * mirror) + up * point.y;
      corners[2 * r + side] = brush.Vertex(position, region.Uv({x, cut.y}));
    }
  }
  for (int r = 0; r + 1 < SpriteRegion::kOutlineRows; ++r) {
    const std::uint32_t left = corners[2 * r], nextLeft = corners[2 * r + 2];
    const std::uint32_t rightCorner = corners[2 * r + 1], nextRight = corners[2 * r + 3];
    // Neighbouring quads share the corners of the row between them, so a bend opens no gaps.
    brush.Quad(left, nextLeft, nextRight, rightCorner);
  }
}

}  // namespace drevomil
