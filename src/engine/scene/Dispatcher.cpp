/*
 * Runs component callbacks from lists of handles, in which a destroyed component reads as null. A
 * component enters through Admit, waits in the starting list for Start, and goes from there into
 * the tick lists. Leaving is lazy: a pass drops the entries that it finds stopped, idle or gone.
 */
#include "engine/scene/Dispatcher.h"

#include "engine/Log.h"
#include "engine/scene/Scenes.h"

namespace drevomil {

void Dispatcher::Admit(Component& component) {
  if (!component.started_) return starting_.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // The listed flag keeps a component that is disabled and enabled again between two passes from
    // entering the list twice.
    if (component.idle_[tick] || std::exchange(component.listed_[tick], true)) continue;
    ticking_[tick].push_back(&component);
  }
}

void Dispatcher::Start() {
  // By index: what a `Start` enables starts in this pass too.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    // The exchange comes last, so a component disabled before its turn stays unstarted and can be
    // admitted again.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    Admit(*component);
    Log::Guard(component->Type().Name(), [&] { component->Start(); });
  }
  starting_.clear();
}

void Dispatcher::Run(Component::Tick tick, void (Component::*callback)()) {
  std::vector<Ref<Component>>& list = ticking_[tick];
  // Callbacks can append to this list. Entries from count on wait for the next pass, and the erase
  // moves them down behind the kept ones: with count 5 and kept 3, slots 3 and 4 go.
  const std::size_t count = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (!component->running_ || component->idle_[tick]) {
      component->listed_[tick] = false;
      continue;
    }
    list[kept++] = list[i];
    Log::Guard(component->Type().Name(), [&] { (component->*callback)(); });
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

template <class Callback>
void Dispatcher::Broadcast(const Callback& callback) {
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
      // Disabled components are told too, provided they are awake.
      if (!component->awake_ || !component->Object().IsActiveInHierarchy()) continue;
      Log::Guard(component->Type().Name(), [&] { callback(*component); });
    }
  }
}

void Dispatcher::NotifyFocus(bool focused) {
  Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Dispatcher::NotifyPause(bool paused) {
  Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Dispatcher::NotifyQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace drevomil
