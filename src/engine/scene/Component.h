/// The base of all behaviour that lives on a scene object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

class Schema;

/// A component that content can set up also has `static void Describe(Schema&)`; see `Schema`.
class Component : public Entity {
 public:
  ~Component() override;

  /// The object that owns the component; not yet known in the constructor.
  SceneObject& Object() const { return *object_; }
  const ComponentType& Type() const { return *type_; }
  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the routine up to its first wait. It ends early when the object is deactivated or the component
  /// destroyed, but not when the component is only disabled. On an inactive object it is an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Once, when the object is first active, with all authored fields set; even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`, `LateUpdate` or `FixedUpdate`.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only where `Awake` ran.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Called on a loaded template or scene, with the templates that it names complete. Throws
  /// `ContentError` with the cause to refuse it; the loader adds the file and the place.
  virtual void Validate() const {}

  /// Asks for `OnMoved` when the object's place in the world changes. That is called once, and then not
  /// again until the place has been read; it must not read or change the scene.
  void WatchMovement();
  virtual void OnMoved() {}

 private:
  friend class Cloner;
  friend class Dispatcher;
  friend class SceneGraph;
  friend class SceneObject;
  friend class TemplateLoader;
  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

  // A component that does not override one of these is dropped from its list after the first call.
  virtual void FixedUpdate() { idle_[kFixedUpdate] = true; }
  virtual void Update() { idle_[kUpdate] = true; }
  virtual void LateUpdate() { idle_[kLateUpdate] = true; }

  /// Makes the callbacks that are due for the present state of the component and its object.
  void Synchronise();
  void NotifyDestroyed();

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool listed_[kTickCount] = {};
  bool idle_[kTickCount] = {};
  bool enabled_ = true;
  bool awake_ = false;
  bool waking_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};

/// Destroys the component at the end of the frame; from now on `GetComponent` passes it over.
void Destroy(Ref<Component> component);

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    T* found = dynamic_cast<T*>(component.get());
    if (found && !component->doomed_) return {found, component->GetLifetime()};
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> all;
  AppendComponents(all);
  return all;
}

template <class T>
void SceneObject::AppendComponents(std::vector<Ref<T>>& all) const {
  for (const auto& component : components_) {
    T* found = dynamic_cast<T*>(component.get());
    if (found && !component->doomed_) all.emplace_back(found, component->GetLifetime());
  }
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Search search) const {
  if (Ref<T> own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (search == Search::Active && !child->activeSelf_) continue;
    if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Search search) {
  std::vector<Ref<T>> all;
  Walk([&](SceneObject& object) { object.AppendComponents(all); }, search);
  return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  if (Ref<T> own = GetComponent<T>()) return own;
  return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
}

}  // namespace drevomil
