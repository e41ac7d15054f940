/// Shows one sprite in the world.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  Asset<Sprite> sprite;
  Facing facing = Facing::Object;
  /// In the object's units; the sprite's own where not given. So is the pivot.
  std::optional<Vector2> size;
  std::optional<Vector2> pivot;
  /// Degrees counter-clockwise in its own plane.
  float angle = 0;
  /// Degrees a second of scaled time, added to the angle.
  float spin = 0;
  bool flipX = false;

 protected:
  Sphere CullingSphere() const override;
  void Draw(Brush& brush) const override;

 private:
  /// The sprite's rectangle round the object's origin, scaled.
  Rect Extent() const;
};

}  // namespace drevomil
