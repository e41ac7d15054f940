/*
 * Update gathers mouse movement into two angles each frame, and FixedUpdate eases the camera found
 * at Start toward the place they give. Without `rotateCamera` the angles still gather, but the
 * camera makes for `offset` from `Root` instead.
 */
#include "devtools/CameraController.h"

#include "engine/assets/Schema.h"
#include "engine/window/Input.h"

namespace drevomil {

void CameraController::Describe(Schema& schema) {
  schema.Required("Root", &CameraController::Root)
      .Field("distance", &CameraController::distance)
      .Field("smoothness", &CameraController::smoothness)
      .Field("rotateCamera", &CameraController::rotateCamera)
      .Field("rotateSpeed", &CameraController::rotateSpeed)
      .Field("minAngle", &CameraController::minAngle)
      .Field("maxAngle", &CameraController::maxAngle)
      .Field("currentX", &CameraController::currentX)
      .Field("currentY", &CameraController::currentY);
}

void CameraController::Start() {
  cam = Camera::Main();
  if (cam) offset = cam->Object().Position();
}

void CameraController::Update() {
  const Vector2 mouse = Input::MouseAxes();
  currentX += mouse.x * rotateSpeed;
  // With the default limits, the starting 0 lies outside the range, so the first update brings it
  // to -10.
  currentY = Clamp(currentY + mouse.y * rotateSpeed, minAngle, maxAngle);
}

void CameraController::FixedUpdate() {
  if (!cam || !Root) return;
  SceneObject& camera = cam->Object();
  const Vector3 root = Root->Position();
  if (rotateCamera) {
    dir = {0, 0, -distance};
    rotation = Euler(-currentY, currentX, 0);
    // A share of 0.15 turns a gap of 10 into 8.5 after one step and 7.225 after two.
    camera.SetPosition(Lerp(camera.Position(), root + rotation * dir, smoothness));
    camera.LookAt(root);
    return;
  }
  camera.SetPosition(Lerp(camera.Position(), root + offset, smoothness));
  // Reads the position again after the move, so the camera turns by its new place.
  camera.SetRotation(Slerp(camera.Rotation(), LookRotation(root - camera.Position()), smoothness));
}

}  // namespace drevomil
