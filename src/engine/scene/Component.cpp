/*
 * Moves a component through waking, enabling, disabling and destruction. SetEnabled and
 * NotifyDestroyed record the new state and let Synchronise compare it with what has already run,
 * so OnEnable and OnDisable take turns.
 */
#include "engine/scene/Component.h"

#include "engine/Log.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->active_) {
    Log::Error("{}: cannot start a routine on the inactive object {}", type_->Name(), object_->Path());
    return {};
  }
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
  return routineScheduler->Start(std::move(routine), type_->Name(), routines_);
}

void Component::StopAllRoutines() {
  // The list is emptied before the first stop, so nothing a stop sets off can disturb the loop.
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::WatchMovement() { object_->watched_ = true; }

void Component::Synchronise() {
  // Each callback may change the state again, and then comes back here: so nothing is read ahead.
  const auto isLive = [this] { return object_->active_ && !dying_; };
  if (isLive() && !std::exchange(awake_, true)) {
    waking_ = true;
    Log::Guard(type_->Name(), [this] { Awake(); });
    waking_ = false;
  }
  // A change made inside Awake returns here, and the outer call acts on the final state once Awake
  // is done.
  if (waking_ || running_ == (isLive() && enabled_)) return;
  // Flipped before the callback, so that a nested call sees the new state: if OnEnable disables
  // the component, OnDisable runs inside it.
  running_ = !running_;
  if (running_) {
    dispatcher->Admit(*this);
    Log::Guard(type_->Name(), [this] { OnEnable(); });
  } else {
    Log::Guard(type_->Name(), [this] { OnDisable(); });
  }
}

void Component::NotifyDestroyed() {
  if (std::exchange(dying_, true)) return;
  // Dying already counts as not live, so a running component gets OnDisable before OnDestroy.
  Synchronise();
  if (awake_) Log::Guard(type_->Name(), [this] { OnDestroy(); });
}

void Destroy(Ref<Component> component) {
  if (component) sceneGraph->Doom(*component);
}

}  // namespace drevomil
