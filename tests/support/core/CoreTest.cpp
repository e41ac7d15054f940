/*
 * Registers the core components before the engine starts, then connects the fake port once it
 * runs.
 */
#include "support/core/CoreTest.h"

#include "core/CoreComponents.h"
#include "core/MainThreadDispatcher.h"

namespace drevomil {

Ref<Component> FakeCorePort::DelayHost() {
  if (!delayHost) {
    delayHost = SceneObject::Create("DelayHost")->AddComponent<Component>();
    // The reference is handed out again on later calls, so the object has to outlast a scene
    // change.
    delayHost->Object().SurviveSceneLoads();
  }
  return delayHost;
}

void CoreTest::Configure(EngineOptions& options) { RegisterCoreComponents(options.components); }

void CoreTest::OnLaunch() {
  CorePort.Connect(corePort);
  MainThreadDispatcher::Instance();
}

}  // namespace drevomil
