/// Shows a small mesh, plain or with a sprite on it: the ground, debris, test shapes.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  Asset<Mesh> mesh;
  Asset<Sprite> sprite;
  /// Above 0, the sprite repeats every so many units along the world's x and z, so that neighbours join.
  float tileSize = 0;
  /// Shades the faces by a fixed light from above.
  bool lit = false;
  bool twoSided = false;

 protected:
  void Draw(Brush& brush) const override;

 private:
  const SpriteRegion& ChooseRegion(const Brush& brush) const;
};

}  // namespace drevomil
