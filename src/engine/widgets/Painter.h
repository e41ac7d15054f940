/// Turns the graphics of a canvas into triangles for the overlay, in screen points.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/widgets/WidgetTree.h"

namespace drevomil {

class Graphic;
class Renderer;

/// Triangles that share their paint, and so one draw call; or a renderer that sits under a canvas, drawn in
/// its place in the hierarchy.
struct PaintBatch {
  const Renderer* renderer = nullptr;
  float alpha = 1;
  const Texture* texture = nullptr;
  /// Held, so that it lasts until the frame is drawn.
  Asset<Material> material;
  PropertyBlock values;
  std::optional<Rect> clip;
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;

  bool SharesPaint(const PaintBatch& other) const {
    return !renderer && !other.renderer && texture == other.texture && material == other.material &&
           values == other.values && clip == other.clip;
  }
};

/// A graphic paints in its object's own space; the painter carries the fading, clipping and press feedback
/// that it takes over from above. Pictures and glyphs come from different textures, so a screen alternates
/// between them; a shape joins an earlier batch of its paint when nothing drawn since overlaps it, which
/// changes no pixel and saves most of the draw calls.
class Painter {
 public:
  /// How many batches back a shape looks for one to join.
  static constexpr int kLookBack = 16;

  /// How much a pressed control shrinks and darkens when fully pushed in.
  static constexpr float kPressShrink = 0.06f;
  static constexpr float kPressDarken = 0.15f;
  /// Shader values that tell a material where the canvas is: its scale, then its centre in screen points.
  static constexpr std::string_view kCanvasProperty = "_CanvasToScreen";

  void Begin(const WidgetNode& node, Graphic& graphic);
  /// Adds where the canvas above the object lies on the screen, as `kCanvasProperty`.
  static void PlaceOnCanvas(SceneObject& object, PropertyBlock& values);

  /// Screen pixels to a unit of the graphic's object.
  float PixelScale() const { return pixelScale_; }
  Vector2 ToScreen(Vector2 local) const;
  /// Corners in order round the rectangle; `uv` maps its corners the same way.
  void Quad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color);
  /// Already in screen points; not shrunk by a press. For glyphs that sit on whole pixels.
  void ScreenQuad(const Texture* texture, const Rect& screen, const Rect& uv, const Color& color);
  void Triangles(const Texture* texture, std::span<const Vector2> points, std::span<const Vector2> uvs,
                 std::span<const std::uint32_t> indices, const Color& color);

  void AddRenderer(const WidgetNode& node, const Renderer& renderer);

  std::vector<PaintBatch> Take() {
    covers_.clear();
    return std::move(batches_);
  }

 private:
  /// `area` is where the shape lies on the screen.
  PaintBatch& BatchFor(const Texture* texture, const Rect& area);
  Color Shade(const Color& color) const;
  void AddVertex(PaintBatch& batch, Vector2 screen, Vector2 uv, const Color& color);

  /// What each batch covers: its shapes' boxes, and the box round them all.
  struct Cover {
    Rect bounds;
    std::vector<Rect> areas;
    bool Overlaps(const Rect& area) const;
  };

  std::vector<PaintBatch> batches_;
  std::vector<Cover> covers_;
  /// Kept, so that its room is reused.
  std::vector<Vector2> screenPoints_;
  const WidgetNode* node_ = nullptr;
  Graphic* graphic_ = nullptr;
  PropertyBlock values_;
  float pixelScale_ = 1;
};

namespace Widgets {

/// Paints every canvas as it stands, from back to front.
std::vector<PaintBatch> Paint();
/// Hands them to the overlay.
void Submit(const std::vector<PaintBatch>& batches);

}  // namespace Widgets
}  // namespace drevomil
