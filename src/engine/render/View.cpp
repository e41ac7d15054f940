/*
 * Works out the camera geometry of one frame: the matrices, the size of a unit on the screen, and
 * whether a sphere is in view. Of copies the camera's values, so a view does not follow later
 * changes to it. The pixel scale and the culling both rest on HalfExtentsAt.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace drevomil {

View View::Of(const Camera& camera, Vector2Int screen) {
  View view;
  const SceneObject& object = camera.Object();
  view.position = object.Position();
  view.rotation = object.Rotation();
  view.right = view.rotation * kRight;
  view.up = view.rotation * kUp;
  view.forward = view.rotation * kForward;
  view.orthographic = camera.orthographic;
  view.fieldOfView = camera.fieldOfView;
  view.orthographicSize = camera.orthographicSize;
  view.nearClip = camera.nearClip;
  view.farClip = camera.farClip;
  view.screen = screen;
  return view;
}

View View::Flat(Vector2Int screen) {
  View view;
  view.orthographic = true;
  view.screen = screen;
  // One unit is one pixel: at 1920 x 1080 the half height is 540 and the centre (960, 540), so x
  // runs from 0 to 1920 and y from 0 to 1080.
  view.orthographicSize = screen.y * 0.5f;
  view.position = {screen.x * 0.5f, screen.y * 0.5f, -1000};
  view.nearClip = 0;
  view.farClip = 2000;
  return view;
}

Vector2 View::HalfExtentsAt(float distance) const {
  const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
  return {half * Aspect(), half};
}

glm::mat4 View::ViewMatrix() const { return glm::lookAtLH(position, position + forward, up); }

glm::mat4 View::Projection() const {
  if (orthographic) {
    const Vector2 half = HalfExtentsAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

float View::PixelsPerUnit(const Vector3& at) const {
  // Points behind the near plane count as on it, which keeps the perspective extent above zero
  // while nearClip is.
  const float distance = std::max(Depth(at), nearClip);
  return screen.y / (2 * HalfExtentsAt(distance).y);
}

bool View::Sees(const Sphere& sphere) const {
  const Vector3 offset = sphere.center - position;
  const Vector3 local{dot(offset, right), dot(offset, up), dot(offset, forward)};
  const float r = sphere.radius;
  if (local.z + r < nearClip || local.z - r > farClip) return false;
  if (orthographic) {
    const Vector2 half = HalfExtentsAt(0);
    return std::abs(local.x) - r <= half.x && std::abs(local.y) - r <= half.y;
  }
  // Against each side plane through the eye: the sphere is out when it lies wholly beyond one.
  const Vector2 slope = HalfExtentsAt(1);
  // Distance beyond a side plane; the absolute value lets one test serve both opposite sides. With
  // a tangent of 1, a centre 5 across and 3 deep is 1.41 beyond, so a radius of 1 is out and 2 is
  // not.
  const auto beyond = [&](float across, float tangent) {
    return (std::abs(across) - tangent * local.z) / std::sqrt(1 + tangent * tangent) > r;
  };
  return !beyond(local.x, slope.x) && !beyond(local.y, slope.y);
}

}  // namespace drevomil
