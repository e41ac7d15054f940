/// Finding, adding and replacing components and children.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace drevomil {

namespace SceneObjectUtils {

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
  const Ref<T> present = object->GetComponent<T>();
  return present ? present : object->AddComponent<T>();
}
Ref<Component> GetOrAddComponent(Ref<SceneObject> object, const ComponentType& type);

/// False when the object has none. `recycle` sees the component before it goes.
template <class T>
bool DestroyComponent(Ref<SceneObject> object, const std::function<void(Ref<T>)>& recycle = nullptr) {
  const Ref<T> component = object->GetComponent<T>();
  if (!component) return false;
  if (recycle) recycle(component);
  Destroy(component);
  return true;
}
bool DestroyComponent(Ref<SceneObject> object, std::string_view typeName);

template <class T>
Ref<T> ReplaceComponent(Ref<SceneObject> object) {
  DestroyComponent<T>(object);
  return object->AddComponent<T>();
}
Ref<Component> ReplaceComponent(Ref<SceneObject> object, const ComponentType& type);

/// Those of the active hierarchy; empty when there are none.
inline std::vector<Ref<Renderer>> GetRenderersInChildren(Ref<SceneObject> object) {
  return object->GetComponentsInChildren<Renderer>(Search::Active);
}

/// A direct child by name, or a descendant by a path of names.
inline Ref<SceneObject> FindChild(Ref<SceneObject> parent, std::string_view name) {
  return parent->Find(name);
}
/// The first of that name, depth first from `start` itself, leaving out descendants that are switched off.
Ref<SceneObject> FindInChildren(Ref<SceneObject> start, std::string_view name);

/// With a `life` above 0 the instance is destroyed after that many seconds.
Ref<SceneObject> Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             float life);

}  // namespace SceneObjectUtils

namespace GameHelper {

using SceneObjectUtils::FindInChildren;
using SceneObjectUtils::GetOrAddComponent;
using SceneObjectUtils::ReplaceComponent;

/// Like `FindInChildren`, but searches inactive objects too.
Ref<SceneObject> GetTransformByName(Ref<SceneObject> parent, std::string_view name);
/// At every level prefers a direct child, or a path from there, to anything deeper. Null for a null parent.
Ref<SceneObject> FindChildByRecursion(Ref<SceneObject> parent, std::string_view name);

/// Whether it is ground or plain environment.
bool IsSceneLayer(Ref<SceneObject> object);
/// The children include inactive ones.
void SetLayer(Ref<SceneObject> object, int layer, bool includeChildren);
inline void SetActive(Ref<SceneObject> object, bool state) { object->SetActive(state); }

/// These two give null when there is no such resource.
inline Prefab GetPrefab(std::string_view path) { return Prefab::Find(path); }
template <class T>
Asset<T> GetResAsset(std::string_view path) {
  return Resources::Find<T>(path);
}

}  // namespace GameHelper
}  // namespace drevomil
