/// The solids of scene objects: what queries find, and what bodies bump into.
#pragma once

#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Rigidbody;
struct RaycastHit;

/// Authored fields: `center`, `isTrigger`, `material`. Sizes are local, and follow the object's scale.
class Collider : public Component {
 public:
  static void Describe(Schema& schema);

  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) { Change(center_, center); }
  /// A trigger stops nothing, and only tells a `ContactListener` what enters it.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
  /// Null for an ordinary surface.
  const Asset<PhysicsMaterial>& Material() const { return material_; }
  void SetMaterial(Asset<PhysicsMaterial> material) { material_ = std::move(material); }
  /// The body on its object, or on the nearest one above.
  Ref<Rigidbody> AttachedBody() const;

  /// These four are in world space, and hold for a collider that is switched off too.
  virtual Shape WorldShape() const = 0;
  Bounds WorldBounds() const { return WorldShape().GetBounds(); }
  Vector3 ClosestPoint(const Vector3& point) const { return WorldShape().ClosestPoint(point); }
  RaycastHit Raycast(const Ray& ray, float maxDistance);

  /// Lets the two pass through each other without a contact, or undoes that. Queries are not affected.
  void IgnoreCollision(Collider& other, bool ignore = true);
  /// Whether the layer table and `IgnoreCollision` let the two meet.
  bool CanTouch(const Collider& other) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    OnMoved();
  }

 private:
  static constexpr int kNoSlot = -1;

  Vector3 center_{0};
  int slot_ = kNoSlot;
  bool isTrigger_ = false;
  bool watching_ = false;
  Asset<PhysicsMaterial> material_;
  std::vector<Ref<Collider>> ignored_;
};

/// Authored field: `radius`. Takes the largest of the object's scales.
class SphereCollider final : public Collider {
 public:
  static void Describe(Schema& schema);

  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  Shape WorldShape() const override;

 private:
  void Validate() const override;

  float radius_ = 0.5f;
};

/// Authored fields: `radius`, `height` (from tip to tip), `direction`.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Schema& schema);

  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Change(height_, height); }
  /// The local axis that it lies along: 0 for x, 1 for y, 2 for z.
  int Direction() const { return direction_; }
  Shape WorldShape() const override;

 private:
  void Validate() const override;

  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

/// Authored field: `size`.
class BoxCollider final : public Collider {
 public:
  static void Describe(Schema& schema);

  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& size) { Change(size_, size); }
  Shape WorldShape() const override;

 private:
  void Validate() const override;

  Vector3 size_{1};
};

/// What a ray or a sweep met. A miss is all zero, and reads as false.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  /// The collider's object; null for a miss.
  Ref<SceneObject> Object() const { return collider ? &collider->Object() : nullptr; }
};

}  // namespace drevomil
