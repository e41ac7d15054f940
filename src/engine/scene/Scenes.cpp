/*
 * Turns scene names into resources and passes loads and unloads to the scene graph as queued
 * steps. A load reads its model during the call, so errors reach the caller, while the swap waits
 * for the end of a frame. The caller gets a read-only view of a progress record that the queued
 * step updates. The searches walk the roots of all scenes in order and then the survivors, so the
 * first match follows that order.
 */
#include "engine/scene/Scenes.h"

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil::Scenes {
namespace {

/// Reported once the file has been read and only waking is left.
constexpr float kReadProgress = 0.9f;

std::string PathOf(std::string_view name) { return std::string(kSceneFolder) + std::string(name); }

SceneOperation RequestLoad(std::string_view name, void (SceneGraph::*load)(std::string, const SceneObject&)) {
  const Ref<SceneObject> model = templateLoader->Load(PathOf(name));
  // Shared between the caller and the queued step, so either may outlive the other.
  const auto operation = std::make_shared<SceneProgress>();
  // The first frame's end only reports progress, which gives a loading screen a frame to show in.
  sceneGraph->Request([=, name = std::string(name)] {
    // The first run finds 0, stores 0.9 and returns false, which keeps the step at the front of
    // the queue. The next run finds 0.9 and goes on to load. The operation is marked done before
    // the load, so objects that wake in the new scene already see it finished.
    if (std::exchange(operation->progress, kReadProgress) == 0) return false;
    *operation = {1, true};
    (*sceneGraph.*load)(name, *model);
    return true;
  });
  return operation;
}

template <class Match>
std::vector<Ref<SceneObject>> FindActive(const Match& match) {
  std::vector<Ref<SceneObject>> found;
  const auto test = [&](SceneObject& object) {
    if (object.IsActiveInHierarchy() && match(object)) found.push_back(&object);
  };
  // Walk visits its starting object without checking it, so an inactive root still reaches the
  // test. That is why the test asks for activity in the hierarchy as well.
  for (const Ref<SceneObject>& root : Roots()) root->Walk(test, Search::Active);
  return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

// Only locates the resource. A malformed scene still exists by this test, and fails when it is
// loaded.
bool Exists(std::string_view name) { return Resources::Locate(PathOf(name), kTemplateExtension).has_value(); }

bool IsLoaded(std::string_view name) { return sceneGraph->Find(name) != nullptr; }

void LoadNow(std::string_view name) {
  // The model is loaded before Replace is entered, so a load that throws leaves the current scenes
  // as they were.
  sceneGraph->Replace(std::string(name), *templateLoader->Load(PathOf(name)));
}

SceneOperation Load(std::string_view name) { return RequestLoad(name, &SceneGraph::Replace); }

SceneOperation LoadAdditive(std::string_view name) { return RequestLoad(name, &SceneGraph::Open); }

// The name is taken now, so a change of the active scene before the load runs has no effect on it.
SceneOperation Reload() { return Load(ActiveName()); }

SceneOperation Unload(std::string_view name) {
  const auto operation = std::make_shared<SceneProgress>();
  sceneGraph->Request([operation, name = std::string(name)] {
    // Looked up when the step runs, not when it is requested. An unload requested right after a
    // LoadAdditive of the same scene therefore finds it, because requests keep their order.
    Scene* scene = sceneGraph->Find(name);
    if (!scene) {
      Log::Error("the scene {} cannot be unloaded: it is not loaded", name);
    } else if (sceneGraph->scenes.size() == 1) {
      Log::Error("the scene {} cannot be unloaded: it is the only one", name);
    } else {
      sceneGraph->Close(*scene);
    }
    *operation = {1, true};
    return true;
  });
  return operation;
}

std::string ActiveName() { return sceneGraph->active->name; }

bool SetActive(std::string_view name) {
  Scene* scene = sceneGraph->Find(name);
  // The pointer stays good while other scenes come and go, since `scenes` is a list. An unknown
  // name leaves the active scene unchanged.
  if (scene) sceneGraph->active = scene;
  return scene != nullptr;
}

std::string FirstName() { return sceneGraph->scenes.front().name; }

std::vector<Ref<SceneObject>> Roots() {
  std::vector<Ref<SceneObject>> roots;
  const auto gather = [&](const Scene& scene) {
    for (const auto& root : scene.roots) roots.push_back(root.get());
  };
  for (const Scene& scene : sceneGraph->scenes) gather(scene);
  gather(sceneGraph->survivors);
  return roots;
}

int ObjectCount() {
  int count = 0;
  // Walk's default search takes in inactive objects too.
  for (const Ref<SceneObject>& root : Roots()) root->Walk([&](SceneObject&) { ++count; });
  return count;
}

Ref<SceneObject> FindByName(std::string_view name) {
  return FirstOf(FindActive([&](const SceneObject& object) { return object.Name() == name; }));
}

Ref<SceneObject> FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  return FindActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace drevomil::Scenes
