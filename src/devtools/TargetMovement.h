/// Moves its object to whatever the mouse points at through the main camera.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace drevomil {

class TargetMovement : public Component {
 public:
  Ref<Camera> _cam;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace drevomil
