#include "core/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

constexpr PerRun<Ref<MainThreadDispatcher>> instance;

// Not in a `PerRun`: another thread may be the first to post, or still be posting as the run ends.
std::mutex incomingMutex;
std::vector<std::function<void()>> incoming;

std::vector<std::function<void()>> TakeIncoming() {
  const std::lock_guard lock(incomingMutex);
  return std::exchange(incoming, {});
}

}  // namespace

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
  if (!*instance && !Application::IsShuttingDown()) {
    SceneObject::Create("Dispatcher")->AddComponent<MainThreadDispatcher>();
  }
  return *instance;
}

void MainThreadDispatcher::AddTask(std::function<void()> action) {
  const std::lock_guard lock(incomingMutex);
  incoming.push_back(std::move(action));
}

void MainThreadDispatcher::Awake() {
  Object().SurviveSceneLoads();
  if (*instance) return;
  *instance = this;
  // Components that are destroyed after this one may still post.
  AtEndOfRun([] { TakeIncoming(); });
}

void MainThreadDispatcher::Update() {
  if (instance->Get() != this) return;
  for (const std::function<void()>& action : TakeIncoming()) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("main-thread task: {}", error.what());
    } catch (...) {
      Log::Error("main-thread task: an exception of unknown type");
    }
  }
}

void MainThreadDispatcher::OnDestroy() {
  if (instance->Get() != this) return;
  TakeIncoming();
  *instance = nullptr;
}

}  // namespace drevomil
