/*
 * Passes screen-space drawing on to the global stage. Each submission of vertices first begins the
 * brush with its paint, then adds the vertices and last the shapes that join them, with the
 * indices shifted by where its vertices start in the brush.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Brush.h"
#include "engine/render/Stage.h"

namespace drevomil {
namespace {

Brush& Begin(const OverlayPaint& paint) {
  Brush& brush = stage->OverlayBrush();
  Paint own{paint.texture, paint.material, paint.values ? *paint.values : PropertyBlock(), paint.clip, true};
  brush.Begin(own);
  return brush;
}

std::uint32_t AddVertices(Brush& brush, std::span<const OverlayVertex> vertices) {
  // Callers address their vertices as this index plus an offset, which relies on the brush
  // numbering them in a row.
  std::uint32_t first = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const OverlayVertex& v = vertices[i];
    const std::uint32_t index = brush.Vertex({v.position, 0}, v.uv, v.color);
    if (i == 0) first = index;
  }
  return first;
}

}  // namespace

void Overlay::AddPainter(std::function<void()> painter) { stage->painters.push_back(std::move(painter)); }

void Overlay::SubmitTriangles(const OverlayPaint& paint, std::span<const OverlayVertex> vertices,
                              std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  // The whole list is checked before the brush is touched, so a bad index throws without leaving
  // part of the submission drawn.
  for (std::uint32_t index : indices) {
    if (index >= vertices.size()) throw std::out_of_range("an overlay index lies outside its vertices");
  }
  Brush& brush = Begin(paint);
  const std::uint32_t first = AddVertices(brush, vertices);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    brush.Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

void Overlay::SubmitQuads(const OverlayPaint& paint, std::span<const OverlayVertex> vertices) {
  if (vertices.size() < 4) return;
  Brush& brush = Begin(paint);
  const std::uint32_t first = AddVertices(brush, vertices);
  // Vertices past the last whole group of four make no quad: 10 of them give two quads.
  for (std::uint32_t q = 0; q + 3 < vertices.size(); q += 4) {
    brush.Quad(first + q, first + q + 1, first + q + 2, first + q + 3);
  }
}

void Overlay::SubmitRenderer(const Renderer& renderer, const std::optional<Rect>& clip, float alpha,
                             const PropertyBlock* values) {
  stage->Submit(renderer, clip, alpha, values);
}

void Overlay::AddRoot(Ref<SceneObject> root) { stage->overlayRoots.push_back(root); }

}  // namespace drevomil
