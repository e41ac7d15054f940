/*
 * Draws a sprite as one card, in the world or on the overlay. Extent turns size, pivot, flip and
 * scale into a rectangle round the object's position, and the bounds, the culling sphere and Draw
 * all start from it, so a change there moves all three.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/render/Brush.h"

namespace drevomil {

void SpriteRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Field("sprite", &SpriteRenderer::sprite)
      .Field("facing", &SpriteRenderer::facing)
      .Field("size", &SpriteRenderer::size)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("angle", &SpriteRenderer::angle)
      .Field("spin", &SpriteRenderer::spin)
      .Field("flipX", &SpriteRenderer::flipX);
}

// A size of 2 x 1 with pivot (0.25, 0.5) at scale 1 reaches from (-0.5, -0.5) to (1.5, 0.5).
// Flipped, the pivot's x becomes 0.75 and the rectangle runs from -1.5 to 0.5 across.
Rect SpriteRenderer::Extent() const {
  const Vector2 own = sprite ? sprite->WorldSize() : Vector2(1);
  const Vector3 scale = Object().WorldScale();
  const Vector2 scaled = size.value_or(own) * Vector2(scale.x, facing == Facing::Ground ? scale.z : scale.y);
  Vector2 anchor = pivot.value_or(sprite ? sprite->Pivot() : Vector2(0.5f));
  if (flipX) anchor.x = 1 - anchor.x;
  return {-anchor * scaled, (Vector2(1) - anchor) * scaled};
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect extent = Extent();
  const float reach = std::max(Length(extent.min), Length(extent.max));
  return {Object().Position(), Vector3(reach)};
}

Sphere SpriteRenderer::CullingSphere() const {
  if (!sprite) return {};
  const Rect extent = Extent();
  return {Object().Position(), std::max(Length(extent.min), Length(extent.max))};
}

void SpriteRenderer::Draw(Brush& brush) const {
  if (!sprite) return;
  const Rect extent = Extent();
  auto [right, up] = brush.Basis(facing, Object());
  const float turn = (angle + spin * Time::Now()) * kDegToRad;
  if (turn != 0) {
    const float c = std::cos(turn), s = std::sin(turn);
    // Both new axes come from the old ones, so the pair is computed in full before either is
    // assigned.
    std::tie(right, up) = std::pair(right * c + up * s, up * c - right * s);
  }
  const Vector3 origin = Object().Position();
  const SpriteRegion& region = brush.Region(
      *sprite, brush.IsOverlay() ? SpriteUse::Overlay : SpriteUse::World, origin, extent.Size().y);
  brush.Card(origin, right, up, extent, region, kWhite, flipX);
}

}  // namespace drevomil
