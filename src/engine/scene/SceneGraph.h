/// Owns every scene and object of the run, and carries out destruction and scene changes between frames.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace drevomil {

struct Scene {
  std::string name;
  /// False for the shelf of templates, whose objects never become active.
  bool isLive = true;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

class SceneGraph {
 public:
  /// An object under `parent`, or else a root of `scene`. It has not been activated.
  SceneObject& Create(std::string name, SceneObject* parent, Scene& scene);
  /// Frees an object that was never active.
  static void Discard(SceneObject& object) { object.Detach(); }

  void Doom(SceneObject& object);
  void Doom(SceneObject& object, float seconds);
  void Doom(Component& component);

  /// Copies the children of `model` into a new scene and wakes them.
  void Open(std::string name, const SceneObject& model);
  /// The same, in place of all loaded scenes.
  void Replace(std::string name, const SceneObject& model);
  /// There must be another scene.
  void Close(Scene& scene);
  Scene* Find(std::string_view name);
  /// Called at each frame's end, once all earlier requests are done, until it returns true.
  void Request(std::function<bool()> step) { requests_.push_back(std::move(step)); }

  void EndFrame();
  void DestroyEverything();

  /// Never empty: the first is the one that the active scene falls back to.
  std::list<Scene> scenes{1};
  Scene* active = &scenes.front();
  Scene survivors;
  Scene templates{.isLive = false};

 private:
  void DestroyDoomed();
  /// Makes the last callbacks of the object and all under it.
  static void Dismiss(SceneObject& object);
  static void DestroyNow(Component& component);
  void Empty(Scene& scene);
  void Populate(Scene& scene, const SceneObject& model);

  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  struct TimedDoom {
    Ref<SceneObject> object;
    /// A pooled object's next life is not touched.
    int life = 0;
  };
  /// By the scaled time at which they are due.
  std::multimap<double, TimedDoom> timedDooms_;
  std::deque<std::function<bool()>> requests_;
  int lastId_ = 0;
};

inline constexpr PerRun<SceneGraph> sceneGraph;

}  // namespace drevomil
