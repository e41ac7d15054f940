/*
 * Runs a task once from a coroutine carried by the given component, or by the port's delay host.
 */
#include "core/TimerDelay.h"

#include "core/CorePort.h"

namespace drevomil::TimerDelay {
namespace {

Routine RunLater(float delay, Task task) {
  co_await WaitRealSeconds(delay);
  // An empty function would throw when called.
  if (task) task();
}

}  // namespace

RoutineHandle Schedule(float delay, Task task) {
  return Schedule(CorePort->DelayHost(), delay, std::move(task));
}

RoutineHandle Schedule(Ref<Component> host, float delay, Task task) {
  return host->StartRoutine(RunLater(delay, std::move(task)));
}

}  // namespace drevomil::TimerDelay
