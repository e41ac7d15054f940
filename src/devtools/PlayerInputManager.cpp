#include "devtools/PlayerInputManager.h"

#include "engine/scene/Scenes.h"
#include "engine/window/Input.h"

namespace drevomil {

void PlayerInputManager::Update() {
  // The first scene is the one that the run, or its last whole load, began with.
  if (Input::WasPressed(Key::Return)) Scenes::Load(Scenes::FirstName());
}

}  // namespace drevomil
