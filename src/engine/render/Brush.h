/// What renderers draw with: it gathers their triangles into the frame, in draw calls that are as few as
/// the paint allows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace drevomil {

class Brush {
 public:
  Brush(Frame& frame, const View& view, bool overlay) : frame_(frame), view_(view), overlay_(overlay) {}

  const View& GetView() const { return view_; }
  bool IsOverlay() const { return overlay_; }
  /// Seconds of real time, for what flickers.
  float Time() const { return frame_.time; }

  /// A raster of the sprite sharp enough for it to be `height` units tall at that point.
  const SpriteRegion& Region(const Sprite& sprite, SpriteUse use, const Vector3& at, float height) const;
  /// The region that untextured things are drawn with.
  static const SpriteRegion& White();

  /// The right and up directions of a flat thing on this object, each of length 1.
  std::pair<Vector3, Vector3> Basis(Facing facing, const SceneObject& object) const;
  /// Whether a triangle, with its corners in that order, shows its front to the eye.
  bool FacesViewer(const Vector3& a, const Vector3& b, const Vector3& c) const;

  /// The texture of what follows; a change may begin a draw call.
  void UseTexture(const Texture* texture);
  /// Times the renderer's colour.
  std::uint32_t Vertex(const Vector3& position, Vector2 uv, const Color& color = kWhite);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Corners in order round it.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// A flat picture: `extent` is in units along `right` and `up` from `origin`, and covers the region's
  /// points 0..1. Only the part of it that is painted is drawn.
  void Card(const Vector3& origin, const Vector3& right, const Vector3& up, const Rect& extent,
            const SpriteRegion& region, const Color& color = kWhite, bool flipX = false);

  /// What follows is the renderer's, and takes its colour, effects and values.
  /// `under` holds values that the renderer's own override.
  void Begin(const Renderer& renderer, float alpha = 1, const std::optional<Rect>& clip = std::nullopt,
             const PropertyBlock* under = nullptr);
  /// What follows is the overlay's own, in that paint.
  void Begin(const Paint& paint);

 private:
  void Open();
  /// Adds what was just indexed to the open call.
  void Count(std::uint32_t indices, std::initializer_list<std::uint32_t> corners);

  Frame& frame_;
  View view_;
  Paint paint_;
  Color tint_ = kWhite;
  Vector3 effects_{0};
  /// Which of those are on.
  std::uint8_t effectsUsed_ = 0;
  bool overlay_;
  bool open_ = false;
};

}  // namespace drevomil
