/*
 * Keeps the list of enabled cameras and converts points between world, viewport (0 to 1 across the
 * screen) and screen pixels. Conversions to and from the world build a `View` from the camera and
 * the present screen size, so nothing is cached. Throughout, z is the distance along the view in
 * world units, which is what lets a converted point be turned back.
 */
#include "engine/render/Camera.h"

#include <glm/mat4x4.hpp>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/assets/Schema.h"
#include "engine/render/View.h"

namespace drevomil {
namespace {

struct Cameras {
  /// In the order in which they were enabled.
  std::vector<Ref<Camera>> enabled;
};
constexpr PerRun<Cameras> cameras;

Vector2 ScreenSize() { return Vector2(Screen::Size()); }

}  // namespace

void Camera::Describe(Schema& schema) {
  schema.Field("main", &Camera::main)
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("background", &Camera::background);
}

void Camera::Validate() const {
  // Written as negated conditions so that NaN is refused too.
  if (!(fieldOfView > 0 && fieldOfView < 180)) throw ContentError("fieldOfView must lie between 0 and 180");
  if (!(orthographicSize > 0)) throw ContentError("orthographicSize must be positive");
  if (!(nearClip > 0) || !(farClip > nearClip))
    throw ContentError("the clip planes need 0 < nearClip < farClip");
}

Ref<Camera> Camera::Main() {
  const auto& enabled = cameras->enabled;
  // Searched from the back: of several main cameras the one enabled last wins, and references
  // whose camera is gone are skipped. With none left the result is null.
  for (auto camera = enabled.rbegin(); camera != enabled.rend(); ++camera) {
    if (*camera && (*camera)->main) return *camera;
  }
  return nullptr;
}

void Camera::OnEnable() { cameras->enabled.push_back(this); }

// Enabling again appends at the end, so the camera then comes before the others in `Main`.
void Camera::OnDisable() { std::erase(cameras->enabled, Ref<Camera>(this)); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const View view = View::Of(*this, Screen::Size());
  const glm::vec4 clip = view.Projection() * view.ViewMatrix() * glm::vec4(world, 1);
  // In perspective, w is 0 for a point level with the eye; a tiny value avoids dividing by it.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.Depth(world)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const View view = View::Of(*this, Screen::Size());
  const Vector2 half = view.HalfExtentsAt(viewport.z);
  // Maps 0..1 to -1..1 of the half extent: 0.75 gives 0.5, halfway from the middle to the right
  // edge.
  const Vector2 across = (Vector2(viewport) * 2.f - 1.f) * half;
  return view.position + view.right * across.x + view.up * across.y + view.forward * viewport.z;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) {
  return {viewport.x * ScreenSize().x, viewport.y * ScreenSize().y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) {
  return {screen.x / ScreenSize().x, screen.y / ScreenSize().y, screen.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport, nearClip});
  // Orthographic rays all run parallel. In perspective the ray leads from the eye through the
  // point on the near plane; `Validate` demands `nearClip` above 0, which keeps the two apart.
  const Vector3 direction = orthographic ? Object().Forward() : Normalized(origin - Object().Position());
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The 0 is only a filler: the ray starts at the near plane anyway.
  return ViewportPointToRay(Vector2(ScreenToViewportPoint({screen, 0})));
}

std::array<Vector3, 4> Camera::FrustumCorners(float distance) const {
  const Vector2 half = HalfExtentsAt(distance);
  // In the camera's own frame (right, up, forward), clockwise from the bottom left; the camera's
  // position and rotation are not applied.
  return {Vector3(-half.x, -half.y, distance), Vector3(-half.x, half.y, distance),
          Vector3(half.x, half.y, distance), Vector3(half.x, -half.y, distance)};
}

Vector2 Camera::HalfExtentsAt(float distance) const {
  return View::Of(*this, Screen::Size()).HalfExtentsAt(distance);
}

}  // namespace drevomil
