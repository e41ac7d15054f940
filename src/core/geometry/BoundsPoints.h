/// The parts of the box geometry that read colliders, renderers, widgets and cameras. Inline, so that they
/// cost a program nothing unless it uses them.
#pragma once

#include <algorithm>
#include <array>

#include "core/geometry/BoundsExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Widget.h"

namespace drevomil::BoundsExtensions {
namespace detail {

inline bool IsIgnored(const Component& part, LayerMask ignoreLayers) {
  return (MaskOf(part.Object().Layer()) & ignoreLayers) != 0;
}

inline void Append(std::vector<Vector3>& points, const std::vector<Vector3>& more) {
  points.insert(points.end(), more.begin(), more.end());
}

/// The local box of a capsule that lies along `direction`.
inline Vector3 CapsuleExtents(const CapsuleCollider& capsule) {
  Vector3 extents(capsule.Radius());
  extents[std::clamp(capsule.Direction(), 0, 2)] = capsule.Height() * 0.5f;
  return extents;
}

}  // namespace detail

// These append the points of the object's active hierarchy, leaving out parts on the ignored layers.

/// Face centres of spheres and capsules, corners of boxes, each in its collider's own frame.
inline void GetColliderBoundsPoints(SceneObject& object, std::vector<Vector3>& points,
                                    LayerMask ignoreLayers) {
  std::vector<Vector3> scratch;
  for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
    if (detail::IsIgnored(*collider, ignoreLayers)) continue;
    const SceneObject& frame = collider->Object();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider.Get())) {
      GetFacePositions({sphere->Center(), Vector3(sphere->Radius())}, frame, scratch);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(collider.Get())) {
      GetCornerPositions({box->Center(), box->Size() * 0.5f}, frame, scratch);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider.Get())) {
      GetFacePositions({capsule->Center(), detail::CapsuleExtents(*capsule)}, frame, scratch);
    } else {
      continue;
    }
    detail::Append(points, scratch);
  }
}

/// Corners of the renderers' boxes in the world.
inline void GetRenderBoundsPoints(SceneObject& object, std::vector<Vector3>& points, LayerMask ignoreLayers) {
  std::vector<Vector3> scratch;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    if (detail::IsIgnored(*renderer, ignoreLayers)) continue;
    GetCornerPositionsFromRendererBounds(renderer->WorldBounds(), scratch);
    detail::Append(points, scratch);
  }
}

/// Corners of the mesh renderers' meshes, through their objects; then the corners of every widget, whatever
/// its layer.
inline void GetMeshFilterBoundsPoints(SceneObject& object, std::vector<Vector3>& points,
                                      LayerMask ignoreLayers) {
  std::vector<Vector3> scratch;
  for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->mesh || detail::IsIgnored(*renderer, ignoreLayers)) continue;
    GetCornerPositions(renderer->mesh->bounds, renderer->Object(), scratch);
    detail::Append(points, scratch);
  }
  for (const Ref<Widget>& widget : object.GetComponentsInChildren<Widget>()) {
    const std::array<Vector3, 4> corners = widget->WorldCorners();
    points.insert(points.end(), corners.begin(), corners.end());
  }
}

/// The screen points of the near corners (z at its least), then of the far ones, each four counter-clockwise
/// from the least x and y.
inline std::vector<Vector2> GetScreenSpaceCornerPoints(const Bounds& bounds, const Camera& camera) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  std::vector<Vector2> screen;
  screen.reserve(kCornerCount);
  for (const float z : {min.z, max.z}) {
    for (const Vector2& xy :
         {Vector2(min.x, min.y), Vector2(max.x, min.y), Vector2(max.x, max.y), Vector2(min.x, max.y)}) {
      screen.emplace_back(camera.WorldToScreenPoint({xy.x, xy.y, z}));
    }
  }
  return screen;
}

inline Rect GetScreenRectangle(const Bounds& bounds, const Camera& camera) {
  const std::vector<Vector2> corners = GetScreenSpaceCornerPoints(bounds, camera);
  Rect rect{corners.front(), corners.front()};
  for (const Vector2& corner : corners) {
    rect.min = glm::min(rect.min, corner);
    rect.max = glm::max(rect.max, corner);
  }
  return rect;
}

}  // namespace drevomil::BoundsExtensions
