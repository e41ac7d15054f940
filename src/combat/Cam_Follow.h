/// The follow step of the battle camera rig: it trails the target at a distance and height chosen by the
/// screen's orientation, and never turns the rig. When made it widens or narrows its camera's vertical field
/// of view so that the horizontal view matches a 16:9 screen.
#pragma once

#include <vector>

#include "core/GameHelper.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Camera;
class Schema;

struct CameraSetting {
  static void Describe(Schema& schema);

  /// Metres behind the target.
  float distance = 0;
  /// Metres above it.
  float height = 0;
};

class Cam_Follow : public Component {
 public:
  static void Describe(Schema& schema);
  /// The last one made.
  static Ref<Cam_Follow>& Instance();

  Ref<SceneObject> target;
  /// Per second.
  float followSpeed = 10;
  /// Portrait first, then landscape.
  std::vector<CameraSetting> settings{CameraSetting{7.65f, 15}, CameraSetting{8, 12}};
  float rotationDamping = 0;
  float heightDamping = 1;
  /// Metres of height change that the rig ignores.
  float maxHeightDiff = 0.5f;
  bool b_Pause = false;
  /// x: degrees added to the target's yaw when placing the camera.
  Vector2 desiredVector{0};
  Vector3 targeOffset{0};

  Ref<Camera> CurrentCamera() const { return currentCamera; }
  /// A second call resumes.
  void Pause() { b_Pause = !b_Pause; }
  void Resume() { b_Pause = false; }

  /// The look-around hooks: nothing feeds them input yet, so the framing never turns by them.
  void CalculateRotation() { desiredVector += Vector2(0); }
  virtual void CalculateQuaternion() { desiredRotation = Euler(desiredVector.y, desiredVector.x, 0); }
  virtual void SmoothingRotation() {
    smoothRotation = Slerp(smoothRotation, desiredRotation, rotationSmooth.x * GameHelper::deltaTime());
  }
  Vector2 rotationSmooth{20, 20};
  Quaternion desiredRotation{1, 0, 0, 0};
  Quaternion smoothRotation{1, 0, 0, 0};

 protected:
  void Awake() override;
  void LateUpdate() override;
  void Validate() const override;

 private:
  Ref<Camera> currentCamera;
  bool lastPortrait = false;
};

}  // namespace drevomil
