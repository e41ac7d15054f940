/*
 * Looks components up by type name and objects by name, for callers that hold a runtime type or a
 * string rather than a template argument. FindComponent serves the component functions and
 * FindByName the two hierarchy walks, which differ only in whether inactive objects count.
 * Functions that take an object need it non-null, except FindChildByRecursion.
 */
#include "core/scene/SceneObjectUtils.h"

#include "core/Layers.h"

namespace drevomil {
namespace {

Ref<Component> FindComponent(const SceneObject& object, std::string_view typeName) {
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (component->Type().Name() == typeName) return component;
  }
  return nullptr;
}

Ref<SceneObject> FindByName(SceneObject& start, std::string_view name, Search search) {
  Ref<SceneObject> found;
  start.Walk(
      [&](SceneObject& object) {
        // The walk goes on after a hit; testing `found` keeps a later match from overwriting the
        // first.
        if (!found && object.Name() == name) found = &object;
      },
      search);
  return found;
}

}  // namespace

namespace SceneObjectUtils {

Ref<Component> GetOrAddComponent(Ref<SceneObject> object, const ComponentType& type) {
  const Ref<Component> present = FindComponent(*object, type.Name());
  return present ? present : &object->AddComponent(type);
}

bool DestroyComponent(Ref<SceneObject> object, std::string_view typeName) {
  const Ref<Component> component = FindComponent(*object, typeName);
  if (!component) return false;
  Destroy(component);
  return true;
}

Ref<Component> ReplaceComponent(Ref<SceneObject> object, const ComponentType& type) {
  // The result does not matter: a new component is added whether or not one was there.
  DestroyComponent(object, type.Name());
  return &object->AddComponent(type);
}

Ref<SceneObject> FindInChildren(Ref<SceneObject> start, std::string_view name) {
  return FindByName(*start, name, Search::Active);
}

Ref<SceneObject> Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             float life) {
  const Ref<SceneObject> object = drevomil::Instantiate(prefab, position, rotation);
  if (life > 0) Destroy(object, life);
  return object;
}

}  // namespace SceneObjectUtils

namespace GameHelper {

Ref<SceneObject> GetTransformByName(Ref<SceneObject> parent, std::string_view name) {
  return FindByName(*parent, name, Search::All);
}

Ref<SceneObject> FindChildByRecursion(Ref<SceneObject> parent, std::string_view name) {
  if (!parent) return nullptr;
  Ref<SceneObject> found = parent->Find(name);
  // Each child's whole subtree is searched before the next child: with no direct match, an "x"
  // three levels below child 0 wins over one just below child 1.
  for (int i = 0; !found && i < parent->ChildCount(); ++i)
    found = FindChildByRecursion(parent->Child(i), name);
  return found;
}

bool IsSceneLayer(Ref<SceneObject> object) {
  return object->Layer() == Layers->GroundLayer || object->Layer() == Layers->EnvironmentLayer;
}

void SetLayer(Ref<SceneObject> object, int layer, bool includeChildren) {
  if (!includeChildren) return object->SetLayer(layer);
  object->Walk([layer](SceneObject& member) { member.SetLayer(layer); });
}

}  // namespace GameHelper
}  // namespace drevomil
