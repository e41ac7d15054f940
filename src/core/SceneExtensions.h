/// The helpers of `Extensions` that work on scene objects: clamped forces, collider and renderer boxes,
/// and screen measures of cameras and widgets.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

class Camera;
class Collider;
class Image;
class Renderer;
class Widget;

namespace Extensions {

/// The strongest push that the clamped helpers give.
inline constexpr float MaxRigidbodyForce = 100;

void AddClampForce(Rigidbody& body, const Vector3& force, ForceMode mode = ForceMode::Force);
void AddClampForceAtPosition(Rigidbody& body, const Vector3& position, const Vector3& force,
                             ForceMode mode = ForceMode::Force);
/// How far the body moves in this frame.
Vector3 MoveDelta(const Rigidbody& body);

/// For every collider of the object's active hierarchy.
void IgnoreCollision(SceneObject& object, Collider& other, bool ignore);

/// The box around all their world boxes; the empty box at the origin for none.
Bounds ComputeBounds(std::span<const Ref<Renderer>> renderers);
Bounds ComputeBounds(std::span<const Ref<Collider>> colliders);
/// The same box, taken relative to the mean position of the colliders' objects. Throws
/// `std::invalid_argument` for none.
Bounds ComputeLocalBounds(std::span<const Ref<Collider>> colliders);

/// Screen pixels between a point `dist` ahead of the camera and the point one unit to its right.
float PixelsPerUnit(const Camera& camera, float dist);
float UnitsPerPixel(const Camera& camera, float dist);

/// Moves the object's local y to the top of the image's filled part.
void ToProgressTop(SceneObject& transform, Image& progress);
/// The widget's rectangle on the screen, from its top left corner, with y counted down from the top.
Rect GetScreenPositionFromRect(Widget& rect, const Camera& camera);

/// The object's components that are a T, in component order.
template <class T>
std::vector<Ref<T>> GetInterfaces(const SceneObject& object) {
  return object.GetComponents<T>();
}

}  // namespace Extensions
}  // namespace drevomil
