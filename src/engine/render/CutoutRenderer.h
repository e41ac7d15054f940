/// A painted figure that faces the camera, looks left or right as its object does, and moves as the nearest
/// `MeshAnimator` at or above it says. The sprite is drawn looking right.
#pragma once

#include "engine/render/MeshAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

class CutoutRenderer : public Renderer {
 public:
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  Asset<Sprite> sprite;
  /// Of the whole sprite, in the object's units.
  float height = 2;

 protected:
  void Awake() override;
  Sphere CullingSphere() const override;
  void Draw(Brush& brush) const override;

 private:
  Vector2 ScaledSize() const;

  Ref<MeshAnimator> animator_;
  mutable bool looksLeft_ = false;
};

}  // namespace drevomil
