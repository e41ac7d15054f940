/// Loading and unloading scenes, and searching them. The scene "Main" is the resource "Scenes/Main".
/// Requests are carried out in order, at the ends of frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

struct SceneProgress {
  float progress = 0;  ///< 0..1
  bool isDone = false;
};
using SceneOperation = std::shared_ptr<const SceneProgress>;

namespace Scenes {

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);

/// Replaces all scenes at once: for start-up and tests, between frames. Throws `ContentError`.
void LoadNow(std::string_view name);
/// Replaces all scenes. These two throw `ContentError` at once when the scene is missing or malformed.
SceneOperation Load(std::string_view name);
SceneOperation LoadAdditive(std::string_view name);
/// Loads the active scene afresh, in place of all.
SceneOperation Reload();
/// An unload that cannot be done is logged as an error, and reported done.
SceneOperation Unload(std::string_view name);

/// The scene that new root objects join. When it is unloaded, the first scene is active again.
std::string ActiveName();
/// False when no such scene is loaded.
bool SetActive(std::string_view name);
/// The one that the last `Load` or `LoadNow` brought.
std::string FirstName();

/// Those of all scenes, survivors included.
std::vector<Ref<SceneObject>> Roots();
/// How many objects exist, active or not, leaving templates out.
int ObjectCount();
/// The searches see active objects only.
Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  for (const Ref<SceneObject>& root : Roots()) {
    if (search == Search::Active && !root->IsActiveSelf()) continue;
    if (Ref<T> found = root->GetComponentInChildren<T>(search)) return found;
  }
  return nullptr;
}

}  // namespace Scenes
}  // namespace drevomil
