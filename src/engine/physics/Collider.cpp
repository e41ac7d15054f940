/*
 * Turns authored local sizes into world-space shapes, and keeps the collider grid and the
 * simulation informed. Enabling takes a slot in the grid, a move or a changed size marks that slot
 * dirty, and disabling gives it back. Each kind builds its shape afresh from its object's
 * transform in WorldShape(), which rays, bounds and the grid's refresh all go through.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {
namespace {

float LargestOf(const Vector3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

void RequireNotNegative(float value, const char* what) {
  // The test is negated so that NaN, which fails every comparison, is rejected too.
  if (!(value >= 0)) throw ContentError(std::string(what) + " cannot be negative");
}

}  // namespace

void Collider::Describe(Schema& schema) {
  schema.Field("center", &Collider::center_)
      .Field("isTrigger", &Collider::isTrigger_)
      .Field("material", &Collider::material_);
}

Ref<Rigidbody> Collider::AttachedBody() const { return Object().GetComponentInParent<Rigidbody>(); }

RaycastHit Collider::Raycast(const Ray& ray, float maxDistance) {
  // Callers may pass a direction of any length; with a unit one, maxDistance and the hit's
  // distance are world units.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == kZero) return {};
  const std::optional<Shape::Impact> impact = WorldShape().Cast(unit, 0, maxDistance);
  // A ray that starts inside the collider counts as a miss, not as a hit at distance 0.
  if (!impact || impact->startedInside) return {};
  return {this, impact->point, impact->normal, impact->distance};
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
  // Clears dead references and any earlier entry for the other collider, so that repeated calls
  // leave at most one entry.
  std::erase_if(ignored_, [&](const Ref<Collider>& ref) { return !ref || ref.Get() == &other; });
  if (ignore) ignored_.push_back(&other);
  if (simulation.Exists()) simulation->Refilter(*this, other);
}

// Either side's list is enough to keep the two apart. An ignore set on one collider must therefore
// be undone on that same collider, not on the other.
bool Collider::CanTouch(const Collider& other) const {
  if (!(LayerTable::CollidesWith(Object().Layer()) & MaskOf(other.Object().Layer()))) return false;
  const auto ignores = [](const Collider& one, const Collider& another) {
    return std::ranges::any_of(one.ignored_, [&](const Ref<Collider>& ref) { return ref.Get() == &another; });
  };
  return !ignores(*this, other) && !ignores(other, *this);
}

void Collider::OnEnable() {
  // Set once and never cleared, so switching the collider off and on does not watch twice.
  if (!std::exchange(watching_, true)) WatchMovement();
  slot_ = colliderGrid->Add(*this);
}

void Collider::OnDisable() {
  // The slot is forgotten as it is given back, since the grid may hand the same number to another
  // collider.
  colliderGrid->Remove(std::exchange(slot_, kNoSlot));
  if (simulation.Exists()) simulation->Forget(*this);
}

void Collider::OnMoved() {
  // Movement can be reported while the collider is off and holds no slot.
  if (slot_ != kNoSlot) colliderGrid->MarkDirty(slot_);
}

void SphereCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("radius", &SphereCollider::radius_);
}

Shape SphereCollider::WorldShape() const {
  const SceneObject& object = Object();
  return Shape::Sphere(object.TransformPoint(Center()), radius_ * LargestOf(object.WorldScale()));
}

void SphereCollider::Validate() const { RequireNotNegative(radius_, "radius"); }

void CapsuleCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

Shape CapsuleCollider::WorldShape() const {
  const SceneObject& object = Object();
  const Vector3 scale = object.WorldScale();
  const int axis = Clamp(direction_, 0, 2);
  Vector3 across = glm::abs(scale);
  // The scale along the axis must not widen the capsule, so it is left out of the radius.
  across[axis] = 0;
  const float radius = radius_ * LargestOf(across);
  // Half the segment between the cap centres. With radius 0.5, height 2, direction 1 and scale (1,
  // 3, 2), the radius is 1 and this is 3 - 1 = 2. A height below the diameter gives 0, a sphere.
  const float halfLength = std::max(height_ * std::abs(scale[axis]) * 0.5f - radius, 0.f);
  Vector3 along{0};
  along[axis] = 1;
  return Shape::Capsule(object.TransformPoint(Center()), object.Rotation() * along * halfLength, radius);
}

void CapsuleCollider::Validate() const {
  RequireNotNegative(radius_, "radius");
  RequireNotNegative(height_, "height");
  if (direction_ < 0 || direction_ > 2) throw ContentError("direction must be 0, 1 or 2");
}

void BoxCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("size", &BoxCollider::size_);
}

Shape BoxCollider::WorldShape() const {
  const SceneObject& object = Object();
  // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half size of 3.
  return Shape::Box(object.TransformPoint(Center()), glm::abs(size_ * object.WorldScale()) * 0.5f,
                    object.Rotation());
}

void BoxCollider::Validate() const {
  for (int i = 0; i < 3; ++i) RequireNotNegative(size_[i], "size");
}

}  // namespace drevomil
