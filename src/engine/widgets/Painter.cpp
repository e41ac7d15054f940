/*
 * Collects the shapes that graphics paint into batches of screen triangles. Begin sets the node
 * and graphic that the following calls draw for, and both must stay alive until those calls are
 * done. Each shape is shaded, given a box on the screen and passed to BatchFor, which finds or
 * opens a batch for it. `batches_` and `covers_` run in parallel, so whatever adds to one must add
 * to the other.
 */
#include "engine/widgets/Painter.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"

namespace drevomil {
namespace {

/// The outermost canvas above the object.
Canvas* RootCanvasAbove(SceneObject& object) {
  Canvas* found = nullptr;
  for (Ref<SceneObject> at = &object; at; at = at->Parent()) {
    // The climb goes on to the top, so the last canvas found wins over nested ones.
    if (Canvas* canvas = at->GetComponent<Canvas>().Get()) found = canvas;
  }
  return found;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Boxes that merely share an edge do not overlap, so neighbouring shapes can still be batched
  // past each other.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect BoxRound(std::span<const Vector2> points) {
  // Needs at least one point; Triangles returns early when there are none.
  Rect box{points.front(), points.front()};
  for (const Vector2& point : points) {
    box.min = glm::min(box.min, point);
    box.max = glm::max(box.max, point);
  }
  return box;
}

/// Leaves out a clip that cuts nothing.
std::optional<Rect> ClipOf(const WidgetNode& node) {
  constexpr float kEverywhere = 1e8f;
  if (node.clip.min.x > -kEverywhere || node.clip.max.x < kEverywhere) return node.clip;
  return std::nullopt;
}

}  // namespace

void Painter::Begin(const WidgetNode& node, Graphic& graphic) {
  node_ = &node;
  graphic_ = &graphic;
  pixelScale_ = std::abs(graphic.Object().WorldScale().x) * (1 - kPressShrink * node.pressDepth);
  // A copy, so the canvas values added below do not end up in the graphic's own properties.
  values_ = graphic.properties;
  if (graphic.material) PlaceOnCanvas(graphic.Object(), values_);
}

void Painter::PlaceOnCanvas(SceneObject& object, PropertyBlock& values) {
  if (Canvas* canvas = RootCanvasAbove(object)) {
    const Vector3 center = canvas->Object().Position();
    values.SetVector(kCanvasProperty, {canvas->Object().WorldScale().x, center.x, center.y, 0});
  }
}

Vector2 Painter::ToScreen(Vector2 local) const {
  const Vector2 world(graphic_->Object().TransformPoint(Vector3(local, 0)));
  if (node_->pressDepth <= 0) return world;
  // Points move towards the centre of the press: fully pushed in, one 100 away from it ends up 94
  // away.
  return node_->pressCenter + (world - node_->pressCenter) * (1 - kPressShrink * node_->pressDepth);
}

Color Painter::Shade(const Color& color) const {
  const float light = 1 - kPressDarken * node_->pressDepth;
  return {color.r * light, color.g * light, color.b * light, color.a * node_->alpha};
}

bool Painter::Cover::Overlaps(const Rect& area) const {
  // The box round all the shapes rules out most cases cheaply, but it also spans the gaps between
  // them, so a hit is checked against each shape.
  if (!Overlap(bounds, area)) return false;
  return std::ranges::any_of(areas, [&](const Rect& shape) { return Overlap(shape, area); });
}

void Painter::AddRenderer(const WidgetNode& node, const Renderer& renderer) {
  PaintBatch batch;
  batch.renderer = &renderer;
  batch.alpha = node.alpha;
  if (renderer.material) PlaceOnCanvas(renderer.Object(), batch.values);
  batch.clip = ClipOf(node);
  batches_.push_back(std::move(batch));
  // An empty cover keeps the indices in step; it is not consulted, as BatchFor stops at a
  // renderer.
  covers_.emplace_back();
}

PaintBatch& Painter::BatchFor(const Texture* texture, const Rect& area) {
  PaintBatch wanted;
  wanted.texture = texture;
  wanted.material = graphic_->material;
  wanted.values = values_;
  wanted.clip = ClipOf(*node_);
  std::size_t joined = batches_.size();
  // What a renderer draws is not known here, so nothing passes it.
  for (std::size_t i = batches_.size(), looked = 0; i-- > 0 && looked < kLookBack && !batches_[i].renderer;
       ++looked) {
    // Paint is compared before overlap, because a shape may lie over others in the batch it joins:
    // it is added after them and so drawn later. With a picture, a glyph and another picture, the
    // last joins the first unless it overlaps the glyph.
    if (batches_[i].SharesPaint(wanted)) {
      joined = i;
      break;
    }
    if (covers_[i].Overlaps(area)) break;
  }
  if (joined == batches_.size()) {
    batches_.push_back(std::move(wanted));
    covers_.push_back({area, {}});
  }
  Cover& cover = covers_[joined];
  cover.bounds = {glm::min(cover.bounds.min, area.min), glm::max(cover.bounds.max, area.max)};
  cover.areas.push_back(area);
  // The reference holds only until the next batch is added, which may move the vector's contents.
  return batches_[joined];
}

void Painter::AddVertex(PaintBatch& batch, Vector2 screen, Vector2 uv, const Color& color) {
  batch.vertices.push_back({screen, uv, color});
}

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color) {
  const Vector2 points[] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
  const Vector2 uvs[] = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}};
  constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, points, uvs, kQuad, color);
}

void Painter::ScreenQuad(const Texture* texture, const Rect& screen, const Rect& uv, const Color& color) {
  if (color.a * node_->alpha <= 0) return;
  PaintBatch& batch = BatchFor(texture, screen);
  // Indices count from the start of the batch, so a quad added after 8 vertices uses 8, 9, 10 and
  // 8, 10, 11.
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  const Color shaded = Shade(color);
  AddVertex(batch, screen.min, uv.min, shaded);
  AddVertex(batch, {screen.min.x, screen.max.y}, {uv.min.x, uv.max.y}, shaded);
  AddVertex(batch, screen.max, uv.max, shaded);
  AddVertex(batch, {screen.max.x, screen.min.y}, {uv.max.x, uv.min.y}, shaded);
  for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + corner);
}

void Painter::Triangles(const Texture* texture, std::span<const Vector2> points, std::span<const Vector2> uvs,
                        std::span<const std::uint32_t> indices, const Color& color) {
  if (color.a * node_->alpha <= 0 || indices.empty() || points.empty()) return;
  screenPoints_.clear();
  for (const Vector2& point : points) screenPoints_.push_back(ToScreen(point));
  // The box is taken from the transformed points, since covers are compared on the screen, where
  // the object's transform and a press have already had their effect.
  PaintBatch& batch = BatchFor(texture, BoxRound(screenPoints_));
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  const Color shaded = Shade(color);
  // `uvs` must be at least as long as `points`, as it is read by the same index.
  for (std::size_t i = 0; i < points.size(); ++i) AddVertex(batch, screenPoints_[i], uvs[i], shaded);
  for (const std::uint32_t index : indices) batch.indices.push_back(first + index);
}

}  // namespace drevomil
