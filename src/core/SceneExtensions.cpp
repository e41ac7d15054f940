#include "core/SceneExtensions.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"

namespace drevomil::Extensions {
namespace {

template <class Part>
Bounds Enclosing(std::span<const Ref<Part>> parts) {
  if (parts.empty()) return {kZero, kZero};
  Bounds bounds = parts.front()->WorldBounds();
  for (const Ref<Part>& part : parts.subspan(1)) bounds.Encapsulate(part->WorldBounds());
  return bounds;
}

}  // namespace

void AddClampForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
  body.AddForce(ClampLength(force, MaxRigidbodyForce), mode);
}

void AddClampForceAtPosition(Rigidbody& body, const Vector3& position, const Vector3& force, ForceMode mode) {
  body.AddForceAtPosition(ClampLength(force, MaxRigidbodyForce), position, mode);
}

Vector3 MoveDelta(const Rigidbody& body) { return body.Velocity() * Time::Delta(); }

void IgnoreCollision(SceneObject& object, Collider& other, bool ignore) {
  for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
    collider->IgnoreCollision(other, ignore);
  }
}

Bounds ComputeBounds(std::span<const Ref<Renderer>> renderers) { return Enclosing(renderers); }
Bounds ComputeBounds(std::span<const Ref<Collider>> colliders) { return Enclosing(colliders); }

Bounds ComputeLocalBounds(std::span<const Ref<Collider>> colliders) {
  if (colliders.empty()) throw std::invalid_argument("there are no colliders to enclose");
  Vector3 mean = kZero;
  for (const Ref<Collider>& collider : colliders) mean += collider->Object().Position();
  mean /= static_cast<float>(colliders.size());
  Bounds bounds = ComputeBounds(colliders);
  bounds.center -= mean;
  return bounds;
}

float PixelsPerUnit(const Camera& camera, float dist) {
  const SceneObject& eye = camera.Object();
  const Vector3 ahead = eye.Position() + eye.Forward() * dist;
  return Distance(camera.WorldToScreenPoint(ahead), camera.WorldToScreenPoint(ahead + eye.Right()));
}

float UnitsPerPixel(const Camera& camera, float dist) { return 1 / PixelsPerUnit(camera, dist); }

void ToProgressTop(SceneObject& transform, Image& progress) {
  const Rect filled = Widget::Of(progress.Object()).LocalRect();
  Vector3 position = transform.LocalPosition();
  position.y = filled.min.y + filled.Size().y * progress.fillAmount;
  transform.SetLocalPosition(position);
}

Rect GetScreenPositionFromRect(Widget& rect, const Camera& camera) {
  const auto corners = rect.WorldCorners();
  const Vector3 bottomLeft = camera.WorldToScreenPoint(corners[0]);
  const Vector3 topLeft = camera.WorldToScreenPoint(corners[1]);
  const Vector3 topRight = camera.WorldToScreenPoint(corners[2]);
  const Vector2 start(topLeft.x, static_cast<float>(Screen::Height()) - topLeft.y);
  const Vector2 size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
  return {start, start + size};
}

}  // namespace drevomil::Extensions
