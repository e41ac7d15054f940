/// Jitters a camera's roll for a moment when "EventShakeCamera" is fired.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Camera;
class Schema;

class EasyCameraShaker : public Component {
 public:
  static void Describe(Schema& schema);

  float ShakeDuration = 0.2f;
  float ShakeLevel = 10;
  float ShakeLimit = 5;

  void Shake();
  bool IsShaking() const { return isShaking; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<Camera> camera;
  bool isShaking = false;
  float shakeEnterTime = 0;
  int shakeSymbol = 1;
};

}  // namespace drevomil
