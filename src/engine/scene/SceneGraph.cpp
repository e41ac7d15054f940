/*
 * Builds, wakes and frees scene objects. While a frame runs, destruction is only queued. EndFrame
 * feeds timed requests that have come due into the same queue, drains it, and then runs scene
 * changes from the front of the request queue. A new scene is copied under the templates, moved
 * over root by root, and woken once it is complete. Callbacks may create, move or doom objects
 * along the way, so the loops swap a queue out before walking it and repeat until nothing is left.
 */
#include "engine/scene/SceneGraph.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/Cloner.h"

namespace drevomil {

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent, Scene& scene) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), ++lastId_));
  object->parent_ = parent;
  object->scene_ = parent ? nullptr : &scene;
  SceneObject::List& siblings = object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

void SceneGraph::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(&object);
}

void SceneGraph::Doom(SceneObject& object, float seconds) {
  timedDooms_.emplace(Time::clock->scaled + seconds, TimedDoom{&object, object.Life()});
}

void SceneGraph::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(&component);
}

void SceneGraph::Open(std::string name, const SceneObject& model) {
  Populate(scenes.emplace_back(Scene{.name = std::move(name)}), model);
}

// The first scene is emptied and refilled rather than closed. Closing the others has by then made
// it active if one of them was. Survivors stay, because they are not in `scenes`.
void SceneGraph::Replace(std::string name, const SceneObject& model) {
  while (scenes.size() > 1) Close(scenes.back());
  Empty(scenes.front());
  scenes.front().name = std::move(name);
  Populate(scenes.front(), model);
}

void SceneGraph::Populate(Scene& scene, const SceneObject& model) {
  // The scene is copied as one piece, so that references between its roots lead into the copy.
  SceneObject& holder = Create(scene.name, nullptr, templates);
  Cloner::CopyInto(model, holder);
  std::vector<Ref<Component>> waking;
  // Children() returns a copy, which is needed because Relink takes each root out of the holder.
  // Activity is settled for all roots before the first Synchronise, so a waking component finds
  // the whole scene in place.
  for (const Ref<SceneObject>& root : holder.Children()) {
    root->Relink(nullptr, &scene);
    root->PropagateActive(waking);
  }
  Discard(holder);
  for (const Ref<Component>& component : waking) {
    if (component) component->Synchronise();
  }
}

void SceneGraph::Close(Scene& scene) {
  if (scenes.size() < 2) throw std::logic_error("the only scene cannot be closed");
  // Before emptying it, so that what its objects make as they go lands elsewhere.
  if (active == &scene) {
    // With A, B and C loaded, closing an active B makes A active, and closing an active A makes B
    // active.
    active = &*std::ranges::find_if(scenes, [&](const Scene& other) { return &other != &scene; });
  }
  Empty(scene);
  scenes.remove_if([&](const Scene& other) { return &other == &scene; });
}

Scene* SceneGraph::Find(std::string_view name) {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  return found == scenes.end() ? nullptr : &*found;
}

void SceneGraph::EndFrame() {
  while (!timedDooms_.empty() && Time::HasReached(Time::clock->scaled, timedDooms_.begin()->first)) {
    const TimedDoom due = timedDooms_.extract(timedDooms_.begin()).mapped();
    // An object that has gone back to its pool since the request has another life, say 3 against
    // the stored 2, and is spared.
    if (due.object && due.object->Life() == due.life) Destroy(due.object);
  }
  DestroyDoomed();
  while (!requests_.empty()) {
    // Stays true unless the step itself returns false, so a step that throws is dropped instead of
    // being run again. One that returns false stays at the front and holds back those behind it
    // until the next frame's end.
    bool done = true;
    Log::Guard("scene change", [&] { done = requests_.front()(); });
    if (!done) break;
    requests_.pop_front();
    // A newcomer that destroys itself on waking, as a second singleton does, never gets to start.
    DestroyDoomed();
  }
}

void SceneGraph::DestroyEverything() {
  const auto anyLeft = [this] {
    return !survivors.roots.empty() ||
           std::ranges::any_of(scenes, [](const Scene& s) { return !s.roots.empty(); });
  };
  // Last callbacks can create objects in a scene that has just been emptied, so this goes round
  // until no root remains. The templates go last and get no callbacks.
  while (anyLeft()) {
    while (scenes.size() > 1) Close(scenes.back());
    Empty(scenes.front());
    Empty(survivors);
  }
  templates.roots.clear();
}

void SceneGraph::Empty(Scene& scene) {
  while (!scene.roots.empty()) {
    // This bypasses Doom, so an object that was queued already is listed twice. Its first entry
    // frees it, and DestroyDoomed skips the second.
    for (const auto& root : scene.roots) doomedObjects_.push_back(root.get());
    DestroyDoomed();
  }
}

void SceneGraph::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Swapping in an empty queue lets callbacks doom more components without growing the vector
    // being walked. The outer loop picks those up.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    // Nothing is freed before all have been told, so that they can still use each other.
    const std::vector<Ref<SceneObject>> doomed = std::exchange(doomedObjects_, {});
    for (const Ref<SceneObject>& object : doomed) {
      if (object) Dismiss(*object);
    }
    for (const Ref<SceneObject>& object : doomed) {
      if (!object) continue;
      Dismiss(*object);  // For what the others' callbacks have put under it.
      // The returned owner is dropped at once, which frees the object and everything under it. A
      // descendant further down the list then has a null reference and is skipped.
      object->Detach();
    }
  }
}

void SceneGraph::Dismiss(SceneObject& object) {
  // With dying_ set, PropagateActive switches the whole subtree off, so its components are
  // deactivated before they get their last callback.
  object.doomed_ = object.dying_ = true;
  object.RefreshActive();
  // A callback may rescue a descendant by moving it out, or move something in.
  for (;;) {
    std::vector<Component*> untold;
    object.Walk([&](SceneObject& member) {
      for (const auto& component : member.components_) {
        if (!component->dying_) untold.push_back(component.get());
      }
    });
    if (untold.empty()) return;
    for (Component* component : untold) {
      if (component->Object().IsWithin(object)) component->NotifyDestroyed();
    }
  }
}

void SceneGraph::DestroyNow(Component& component) {
  component.NotifyDestroyed();
  std::erase_if(component.Object().components_, [&](const auto& other) { return other.get() == &component; });
}

}  // namespace drevomil
