/// Questions about the colliders of the scene. They see the enabled colliders of active objects where
/// those are now, allocate nothing, and answer in an order that is the same in every run. Main thread only.
///
/// Directions need not be of length 1. A query that fills a buffer returns how many entries it wrote, and
/// leaves out what does not fit.
#pragma once

#include <limits>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {

class ComponentRegistry;

enum class Triggers { Include, Ignore };

/// All but "IgnoreRaycast".
inline constexpr LayerMask kRaycastLayers = ~MaskOf(2);
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

/// One ray of a batch. Plain data, which a job may fill in.
struct RaycastCommand {
  Vector3 origin{0};
  Vector3 direction{0};
  float distance = 0;
  LayerMask layers = kRaycastLayers;
  Triggers triggers = Triggers::Include;
};

namespace Physics {

inline const Vector3 kGravity{0, -9.81f, 0};

/// These three give the nearest hit, and pass over the colliders that they start inside.
RaycastHit Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kUnlimitedDistance,
                   LayerMask layers = kRaycastLayers, Triggers triggers = Triggers::Include);
RaycastHit Linecast(const Vector3& from, const Vector3& to, LayerMask layers = kRaycastLayers,
                    Triggers triggers = Triggers::Include);
RaycastHit SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                      LayerMask layers = kRaycastLayers, Triggers triggers = Triggers::Include);

/// Every collider on the way, unsorted. One that the sphere starts inside has distance 0.
int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  std::span<RaycastHit> hits, LayerMask layers = kRaycastLayers,
                  Triggers triggers = Triggers::Include);

int Overlap(const Shape& shape, std::span<Ref<Collider>> found, LayerMask layers = kAllLayers,
            Triggers triggers = Triggers::Include);
inline int OverlapSphere(const Vector3& center, float radius, std::span<Ref<Collider>> found,
                         LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include) {
  return Overlap(Shape::Sphere(center, radius), found, layers, triggers);
}
inline int OverlapBox(const Vector3& center, const Vector3& halfSize, const Quaternion& rotation,
                      std::span<Ref<Collider>> found, LayerMask layers = kAllLayers,
                      Triggers triggers = Triggers::Include) {
  return Overlap(Shape::Box(center, glm::abs(halfSize), rotation), found, layers, triggers);
}

/// `Raycast` for each command, into the hit of the same index. The job pool shares the work, and all of it
/// is done when this returns.
void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> hits);

}  // namespace Physics

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace drevomil
