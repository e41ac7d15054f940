/// A key that starts the run over: Return loads the first scene again, in place of all.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class PlayerInputManager : public Component {
 private:
  void Update() override;
};

}  // namespace drevomil
