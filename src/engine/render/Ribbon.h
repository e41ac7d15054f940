/// A band through points that turns its face to the camera: what lines and trails are drawn as.
#pragma once

#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Gradient.h"

namespace drevomil {

class Brush;
class Sprite;

struct RibbonPoint {
  Vector3 position;
  /// 0 at the ribbon's start, 1 at its end.
  float along = 0;
};

struct Ribbon {
  void Draw(Brush& brush, std::span<const RibbonPoint> points) const;

  /// Stretched from start to end; none gives hard edges.
  const Sprite* sprite;
  float startWidth;
  float endWidth;
  const Gradient& colors;
};

}  // namespace drevomil
