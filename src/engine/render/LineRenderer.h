/// A band through given points: beams, lightning, paths.
#pragma once

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

class LineRenderer : public Renderer {
 public:
  LineRenderer() { sortingLayer = SortingLayer::Effects; }
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  std::vector<Vector3> points;
  /// Otherwise the points are the object's own, and the widths follow its scale.
  bool useWorldSpace = true;
  float startWidth = 0.2f;
  float endWidth = 0.2f;
  Asset<Sprite> sprite;
  /// From start to end, times `color`.
  Gradient colors;
  /// How far the line strays from straight, in a zigzag that flickers: lightning.
  float jitter = 0;

 protected:
  void Draw(Brush& brush) const override;

 private:
  Vector3 WorldPoint(const Vector3& point) const;
  float WidthScale() const;
};

}  // namespace drevomil
