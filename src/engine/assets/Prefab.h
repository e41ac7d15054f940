/// Object templates, and making instances of them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace drevomil {

/// What instances are copied from: the never-active objects loaded from a template file, or any object of
/// a scene. Its components can be read, and should not be changed.
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::nullptr_t) {}
  explicit Prefab(Ref<SceneObject> root) : root_(root) {}

  /// Loads and checks the template, and all that it names, once. Throws `ContentError`.
  static Prefab Load(std::string_view path);
  /// The same, but null when there is no such file.
  static Prefab Find(std::string_view path);

  explicit operator bool() const { return static_cast<bool>(root_); }
  SceneObject* operator->() const { return root_.operator->(); }
  /// Named after its file.
  Ref<SceneObject> Root() const { return root_; }
  bool operator==(const Prefab&) const = default;

 private:
  Ref<SceneObject> root_;
};

/// The copy has the template's name, hierarchy and authorable fields, with references within the template
/// leading into the copy. It keeps the template's local transform, and wakes before this returns.
Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<SceneObject> parent = nullptr);
/// The same, at a place in the world.
Ref<SceneObject> Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             Ref<SceneObject> parent = nullptr);
/// A copy that is switched off, so that it can be set up before it wakes.
Ref<SceneObject> InstantiateInactive(const Prefab& prefab, Ref<SceneObject> parent = nullptr);

}  // namespace drevomil
