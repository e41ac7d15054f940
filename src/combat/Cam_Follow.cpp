/*
 * Each late update works out a yaw, a height and a point behind the target, then eases the rig's
 * position toward that point; the rig's rotation is read but not written. Awake publishes the rig
 * and adapts the camera's field of view with the functions defined here.
 */
#include "combat/Cam_Follow.h"

#include <cmath>

#include "combat/CameraFov.h"
#include "core/GameHelper.h"
#include "engine/Application.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"

namespace drevomil {

namespace {

constexpr float kPortraitAspect = 0.5625f;
constexpr float kLandscapeAspect = 1.7777778f;
constexpr float kTurnSwitchFactor = 5;

struct Published {
  Ref<Cam_Follow> instance;
};
constexpr PerRun<Published> published;

}  // namespace

// Turns the vertical angle into the horizontal one at the reference aspect, then back into a
// vertical one at the real aspect. An angle of 60 stays 60 at 1920 by 1080 and becomes about 75 at
// 1024 by 768. A square screen counts as landscape.
float GameHelper::AdaptiveFov(float fov, float screenWidth, float screenHeight) {
  const float k = screenWidth < screenHeight ? kPortraitAspect : kLandscapeAspect;
  const float h = std::atan(k * std::tan(fov * kDegToRad * 0.5f));
  const float t = std::tan((h + h) * 0.5f);
  return 2 * std::atan(t / (screenWidth / screenHeight)) * kRadToDeg;
}

float GameHelper::AdaptiveFov(float fov) {
  return AdaptiveFov(fov, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void CameraSetting::Describe(Schema& schema) {
  schema.Field("distance", &CameraSetting::distance).Field("height", &CameraSetting::height);
}

void Cam_Follow::Describe(Schema& schema) {
  schema.Field("target", &Cam_Follow::target)
      .Field("followSpeed", &Cam_Follow::followSpeed)
      .Field("settings", &Cam_Follow::settings)
      .Field("rotationDamping", &Cam_Follow::rotationDamping)
      .Field("heightDamping", &Cam_Follow::heightDamping)
      .Field("maxHeightDiff", &Cam_Follow::maxHeightDiff)
      .Field("desiredVector", &Cam_Follow::desiredVector)
      .Field("targeOffset", &Cam_Follow::targeOffset)
      .Operation("Pause", &Cam_Follow::Pause)
      .Operation("Resume", &Cam_Follow::Resume);
}

Ref<Cam_Follow>& Cam_Follow::Instance() { return published->instance; }

void Cam_Follow::Awake() {
  Instance() = this;
  currentCamera = Object().GetComponentInChildren<Camera>(Search::Active);
  // The result replaces the authored angle, so a second pass would convert an already converted
  // value.
  if (currentCamera) currentCamera->fieldOfView = GameHelper::AdaptiveFov(currentCamera->fieldOfView);
}

void Cam_Follow::Validate() const {
  // LateUpdate indexes entries 0 and 1 without a check of its own.
  if (settings.size() != 2) throw ContentError("settings needs two entries, portrait then landscape");
}

void Cam_Follow::LateUpdate() {
  if (b_Pause || !target) return;
  SceneObject& root = Object();
  const float dt = GameHelper::deltaTime();
  const bool portrait = Screen::Width() < Screen::Height();
  const CameraSetting& setting = settings[portrait ? 0 : 1];

  const float rootYaw = EulerAngles(root.Rotation()).y;
  const float wantedYaw = EulerAngles(target->Rotation()).y + desiredVector.x;
  // The clamp keeps a long frame from turning past the wanted yaw. With rotationDamping at 0 the
  // rig's own yaw is kept.
  const float yaw = rootYaw + DeltaAngle(rootYaw, wantedYaw) * Clamp01(followSpeed * rotationDamping * dt);

  const Vector3 rootPosition = root.Position();
  const float wantedY = target->Position().y + setting.height + targeOffset.y;
  float speed = followSpeed;
  float y = rootPosition.y;
  // A change of orientation takes the new height at once and moves five times faster for this one
  // step. lastPortrait starts false, so a portrait screen also comes here on its first step.
  if (portrait != lastPortrait) {
    lastPortrait = portrait;
    speed = kTurnSwitchFactor * followSpeed;
    y = wantedY;
  } else if (std::abs(wantedY - rootPosition.y) > maxHeightDiff) {
    // The height is eased here and again by the final Lerp. For a gap of 5, a step of 0.02 s and
    // the default speeds, this gives 0.1 and the rig rises 0.02.
    y = Lerp(rootPosition.y, wantedY, heightDamping * dt);
  }
  const Vector3 p = target->Position() + targeOffset - (Yaw(yaw) * kForward) * setting.distance;
  root.SetPosition(Lerp(rootPosition, Vector3(p.x, y, p.z), speed * dt));
}

}  // namespace drevomil
