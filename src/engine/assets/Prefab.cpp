/*
 * Loads templates and makes instances of them, each time by cloning the template's tree, which
 * leaves the copy asleep, and switching the copy on or off as the last step.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/Cloner.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil {

Prefab Prefab::Load(std::string_view path) { return Prefab(templateLoader->Load(path)); }

Prefab Prefab::Find(std::string_view path) { return templateLoader->Exists(path) ? Load(path) : nullptr; }

Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<SceneObject> parent) {
  SceneObject& copy = Cloner::Copy(*prefab.Root(), parent.IfSet());
  // The switch is the template's own, so one authored as inactive gives an inactive instance.
  copy.SetActive(prefab->IsActiveSelf());
  return &copy;
}

Ref<SceneObject> Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             Ref<SceneObject> parent) {
  SceneObject& copy = Cloner::Copy(*prefab.Root(), parent.IfSet());
  // Placed before it is activated, so that components waking in SetActive find the object where it
  // belongs.
  copy.SetPositionAndRotation(position, rotation);
  copy.SetActive(prefab->IsActiveSelf());
  return &copy;
}

Ref<SceneObject> InstantiateInactive(const Prefab& prefab, Ref<SceneObject> parent) {
  SceneObject& copy = Cloner::Copy(*prefab.Root(), parent.IfSet());
  copy.SetActive(false);
  return &copy;
}

}  // namespace drevomil
