/// Calls the components' per-frame and application callbacks.
#pragma once

#include <vector>

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Dispatcher {
 public:
  /// For a component that has just been enabled. It leaves by no longer being so.
  void Admit(Component& component);

  void Start();
  void FixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
  void Update() { Run(Component::kUpdate, &Component::Update); }
  void LateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  void Run(Component::Tick tick, void (Component::*callback)());
  template <class Callback>
  void Broadcast(const Callback& callback);

  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> ticking_[Component::kTickCount];
};

inline constexpr PerRun<Dispatcher> dispatcher;

}  // namespace drevomil
