/// Where the world is seen from, for one frame: a camera's place and projection, or the screen itself.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>

#include "engine/math/Shapes.h"
#include "engine/render/Renderer.h"

namespace drevomil {

class Camera;

struct View {
  static View Of(const Camera& camera, Vector2Int screen);
  /// Screen pixels seen along z, as the overlay is.
  static View Flat(Vector2Int screen);

  float Aspect() const { return float(screen.x) / float(std::max(1, screen.y)); }
  /// Half the width and height of what is seen at that distance in front.
  Vector2 HalfExtentsAt(float distance) const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 Projection() const;
  /// Screen pixels that one unit covers, across the view, at that point.
  float PixelsPerUnit(const Vector3& at) const;
  float Depth(const Vector3& at) const { return dot(at - position, forward); }
  bool Sees(const Sphere& sphere) const;

  Vector3 position{0};
  Vector3 right = kRight;
  Vector3 up = kUp;
  Vector3 forward = kForward;
  Quaternion rotation = kNoRotation;
  bool orthographic = false;
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  Vector2Int screen{1, 1};
};

}  // namespace drevomil
