/*
 * Turns a row of points into a strip of quads. Each point yields two vertices, set off at right
 * angles to both the path and the line of sight, and neighbouring quads share them.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Brush.h"

namespace drevomil {

void Ribbon::Draw(Brush& brush, std::span<const RibbonPoint> points) const {
  // A single point has no direction to run in.
  if (points.size() < 2) return;
  const View& view = brush.GetView();
  const float widest = std::max(startWidth, endWidth);
  const SpriteRegion& region =
      sprite ? brush.Region(*sprite, brush.IsOverlay() ? SpriteUse::Overlay : SpriteUse::World,
                            points[0].position, widest)
             : Brush::White();
  brush.UseTexture(region.texture);
  std::uint32_t previous[2] = {};
  Vector3 lastSide = view.up;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    // An inner point takes its direction from both neighbours, which evens out the bend; at the
    // ends the point itself stands in for the missing one.
    const Vector3 ahead = points[std::min(i + 1, points.size() - 1)].position;
    const Vector3 behind = points[i == 0 ? 0 : i - 1].position;
    const Vector3 toEye = view.orthographic ? -view.forward : view.position - point.position;
    Vector3 side = Normalized(cross(ahead - behind, toEye));
    // Where the band runs straight at the eye it keeps the turn that it had.
    if (side == kZero) side = lastSide;
    lastSide = side;
    // Widths of 2 and 0 give 1.5 at `along` 0.25, so 0.75 to each side.
    const float halfWidth = LerpUnclamped(startWidth, endWidth, point.along) * 0.5f;
    const Color color = colors.Evaluate(point.along);
    const std::uint32_t left =
        brush.Vertex(point.position + side * halfWidth, region.Uv({point.along, 1}), color);
    const std::uint32_t right =
        brush.Vertex(point.position - side * halfWidth, region.Uv({point.along, 0}), color);
    // The corners go round the quad's edge; the first point has no pair before it to join.
    if (i > 0) brush.Quad(previous[1], previous[0], left, right);
    previous[0] = left;
    previous[1] = right;
  }
}

}  // namespace drevomil
