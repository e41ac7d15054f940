/*
 * Start only runs a routine that waits one frame; targets are made when CreateTarget is called.
 */
#include "devtools/ExampleGameController.h"

#include "devtools/DemoTargetMover.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void ExampleGameController::Describe(Schema& schema) {
  schema.Required("targetPrefab", &ExampleGameController::targetPrefab);
}

void ExampleGameController::Start() { StartRoutine(WaitAFrame()); }

Routine ExampleGameController::WaitAFrame() { co_await NextFrame(); }

Ref<SceneObject> ExampleGameController::CreateTarget() {
  const Ref<SceneObject> target = Instantiate(targetPrefab);
  // The mover arrives with no positions and disables itself at Start unless the caller fills them
  // before then.
  target->AddComponent<DemoTargetMover>();
  return target;
}

}  // namespace drevomil
