/*
 * Adds the twelve component types of the test scenes to the registry it is given, so that scene
 * content can name them.
 */
#include "devtools/DevtoolsComponents.h"

#include "devtools/ArrowKeyMovement.h"
#include "devtools/CameraController.h"
#include "devtools/CameraFollow.h"
#include "devtools/DemoTargetMover.h"
#include "devtools/ExampleGameController.h"
#include "devtools/JobModeToggleUI.h"
#include "devtools/NumberExample.h"
#include "devtools/PlayerControl.h"
#include "devtools/PlayerInputManager.h"
#include "devtools/TargetFollower.h"
#include "devtools/TargetMovement.h"
#include "devtools/TestUI.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

// A new component needs its include above and its type in one of these lists. PlayerInputManager
// and TargetMovement, which declare no Describe of their own, are added like the rest.
void RegisterDevtoolsComponents(ComponentRegistry& registry) {
  registry.Add<PlayerControl, PlayerInputManager, ArrowKeyMovement, JobModeToggleUI, DemoTargetMover>();
  registry
      .Add<ExampleGameController, CameraController, CameraFollow, TargetFollower, TargetMovement, TestUI>();
  registry.Add<NumberExample>();
}

}  // namespace drevomil
