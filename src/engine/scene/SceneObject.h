/// A node of the scene: a name, a transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Component;
struct Scene;

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };
/// `Active` leaves out the descendants that are switched off, and what lies under them.
enum class Search { Active, All };

/// The component lookups are defined in Component.h.
class SceneObject final : public Entity {
 public:
  /// An empty, active object at the parent's origin, or among the roots of the active scene. A parent that
  /// has been destroyed throws.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  /// Unique in the run, and rising in order of creation.
  int InstanceId() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// 0..31; see `LayerTable`. Changing it counts as a movement for components that watch those.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return active_; }
  void SetActive(bool active);
  /// How often the object, or one above it, has gone back to a pool. Work that was begun for one life of
  /// a pooled object compares it to keep out of the next.
  int Life() const { return life_; }

  Ref<SceneObject> Parent() const { return parent_; }
  /// Becomes the last child; without a parent, a root of the scene that it is in.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<SceneObject> Child(int index) const { return children_.at(index).get(); }
  /// A copy, so that it may be walked while the hierarchy changes.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// An index beyond the last sibling means the last place.
  void SetSiblingIndex(int index);
  /// A direct child by name, or a descendant by a path of names; inactive ones too.
  Ref<SceneObject> Find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  /// Visits this object and its descendants, each before its children. `visit` must not move them about.
  template <class Visit>
  void Walk(const Visit& visit, Search search = Search::All) {
    visit(*this);
    for (const auto& child : children_) {
      if (search == Search::All || child->activeSelf_) child->Walk(visit, search);
    }
  }
  /// Lets this object's root outlive the unloading of its scene.
  void SurviveSceneLoads();

  const Vector3& LocalPosition() const { return local_.position; }
  const Quaternion& LocalRotation() const { return local_.rotation; }
  const Vector3& LocalScale() const { return local_.scale; }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);

  Vector3 Position() const { return World().position; }
  Quaternion Rotation() const { return World().rotation; }
  /// The product of the scales from the root down. The scene knows no shear.
  Vector3 WorldScale() const { return World().scale; }
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  /// Moves by a world vector.
  void Translate(const Vector3& offset) { SetPosition(Position() + offset); }
  /// Turns by Euler angles in the object's own frame.
  void Rotate(const Vector3& degrees) { SetLocalRotation(Normalized(local_.rotation * Euler(degrees))); }
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& point) { SetRotation(LookRotation(point - Position())); }
  Vector3 Forward() const { return Rotation() * kForward; }
  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  /// On an active object the component wakes before this returns.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(ComponentType::Of<T>()));
  }
  Component& AddComponent(const ComponentType& type);
  /// T may be a base class or an interface.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  /// These three begin with the object itself.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active);
  template <class T>
  Ref<T> GetComponentInParent() const;

 private:
  friend class Cloner;
  friend class Component;
  friend class ObjectPool;
  friend class SceneGraph;
  friend class TemplateLoader;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
  };

  SceneObject(std::string name, int id);

  const Pose& World() const {
    if (moved_) ComputeWorld();
    return world_;
  }
  void ComputeWorld() const;
  void MarkMoved();
  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  /// Moves under `parent`, or else among the roots of `scene`, with no callbacks.
  void Relink(SceneObject* parent, Scene* scene);
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Component>>& affected);
  /// The scene whose roots include this object's root.
  Scene* SceneOfRoot() const { return parent_ ? parent_->SceneOfRoot() : scene_; }
  template <class T>
  void AppendComponents(std::vector<Ref<T>>& all) const;

  Pose local_;
  mutable Pose world_;
  SceneObject* parent_ = nullptr;
  /// Only a root has it.
  Scene* scene_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
  int id_;
  int layer_ = 0;
  int life_ = 0;
  mutable bool moved_ = true;
  bool watched_ = false;
  bool activeSelf_ = true;
  bool active_ = false;
  /// Its destruction has been asked for, and has begun.
  bool doomed_ = false;
  bool dying_ = false;
};

/// Destroys the object and all under it at the end of the frame. A null one is ignored.
void Destroy(Ref<SceneObject> object);
/// The same, after a delay in scaled time.
void Destroy(Ref<SceneObject> object, float seconds);

}  // namespace drevomil
