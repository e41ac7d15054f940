/// Tasks that run once after a delay in real time, so that they go on while the battle stands still.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace drevomil::TimerDelay {

using Task = std::function<void()>;

/// The task runs in a later frame at the earliest. It outlives its caller, so it captures a `Ref`, not
/// `this`.
RoutineHandle Schedule(float delay, Task task);
/// The task is dropped when the host's object is deactivated or destroyed first.
RoutineHandle Schedule(Ref<Component> host, float delay, Task task);

}  // namespace drevomil::TimerDelay
