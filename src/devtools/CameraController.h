/// An orbit camera for test scenes: the mouse turns the main camera round `Root` at `distance`, pitched
/// between `minAngle` and `maxAngle`; or, without `rotateCamera`, it trails `Root` at its first offset.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace drevomil {

class CameraController : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<SceneObject> Root;
  float distance = 10;
  /// The share of the way to its place that the camera goes in each physics step.
  float smoothness = 0.15f;
  bool rotateCamera = true;
  /// Degrees for each tenth of a pixel that the mouse moves.
  float rotateSpeed = 5;
  float minAngle = -45;
  float maxAngle = -10;
  Ref<Camera> cam;
  /// Yaw, and the negated pitch, in degrees.
  float currentX = 0;
  float currentY = 0;
  Quaternion rotation = kNoRotation;
  Vector3 dir{0};
  Vector3 offset{0};

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace drevomil
