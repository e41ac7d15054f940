/*
 * Drives the cover's shader values so that a round hole sits over the target and shrinks onto it.
 * `Awake` finds the canvas and the cover, `UpdateTarget` measures the target and opens the hole
 * wide, and `Update` eases the radius frame by frame. Points are turned into canvas units before
 * distances are taken, and the measured centre and radius stay in fields for the frames that
 * follow.
 */
#include "profile/components/Guide.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace drevomil {
namespace {

constexpr float kSmoothSeconds = 0.3f;
/// Canvas units a second.
constexpr float kMaxSpeed = 4000;
constexpr float kSettled = 1e-3f;

/// Eases `current` toward `goal` like a critically damped spring, no faster than `maxSpeed`.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float maxSpeed, float delta) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * delta;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  // At 4000 units a second and 0.3 seconds this is 1200 units: from farther off, the spring chases
  // a point 1200 away instead of the goal itself.
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - goal, -maxChange, maxChange);
  const float target = current - change;
  const float temp = (velocity + omega * change) * delta;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Never past the goal.
  if ((goal - current > 0) == (next > goal)) {
    next = goal;
    velocity = delta > 0 ? (next - goal) / delta : 0;
  }
  return next;
}

}  // namespace

void Guide::Describe(Schema& schema) {
  schema.Required("target", &Guide::target)
      .Field("scale", &Guide::scale)
      .Field("autoSync", &Guide::autoSync)
      .Field("inlineRadius", &Guide::inlineRadius)
      .Field("tip", &Guide::tip);
}

void Guide::Awake() {
  canvas = Object().GetComponentInParent<Canvas>();
  cover = GetComponent<Image>();
}

Vector2 Guide::WordToCanvasPos(Canvas& canvas, Vector3 world) {
  return canvas.ScreenToLocal({world.x, world.y});
}

Vector3 Guide::ControlCentre(SceneObject& control) {
  const Ref<Widget> widget = control.GetComponent<Widget>();
  if (!widget) return control.Position();
  const Vector2 middle = widget->ScreenRect().Center();
  return {middle.x, middle.y, control.Position().z};
}

void Guide::UpdateTargetCenter() {
  if (!target || !canvas) return;
  corners = Widget::Of(target->Object()).WorldCorners();
  const Vector2 p0 = WordToCanvasPos(*canvas, corners[0]);
  // Corner 2 lies diagonally across from corner 0, corner 3 along the width. Half the distance is
  // kept, so `diameter` holds a radius: a target 300 wide and 400 high gives 250, or 150 with
  // `inlineRadius`.
  const Vector2 p1 = WordToCanvasPos(*canvas, inlineRadius ? corners[3] : corners[2]);
  diameter = Distance(p0, p1) * 0.5f;
  const Vector3 middle{corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                       corners[0].y + (corners[1].y - corners[0].y) * 0.5f, 0};
  holeCentre_ = WordToCanvasPos(*canvas, middle);
  KeepTipOnScreen();
  if (!cover) return;
  material = cover->material;
  cover->properties.SetVector("_Center", {holeCentre_.x, holeCentre_.y, 0, 0});
}

void Guide::KeepTipOnScreen() {
  if (!tip || !canvas) return;
  if (!tipPosition_) tipPosition_ = tip->AnchoredPosition();
  // Measured from the authored place, or the shift of an earlier call would be added to this
  // one's.
  tip->SetAnchoredPosition(*tipPosition_);
  const Rect screen = Widget::Of(canvas->Object()).ScreenRect();
  const Rect line = tip->ScreenRect();
  const float screenWidth = line.Size().x;
  if (screenWidth <= 0) return;
  // A line wider than the screen is centred on it.
  float shift = 0;
  if (screenWidth >= screen.Size().x) {
    shift = screen.Center().x - line.Center().x;
  } else if (line.min.x < screen.min.x) {
    shift = screen.min.x - line.min.x;
  } else if (line.max.x > screen.max.x) {
    shift = screen.max.x - line.max.x;
  }
  if (shift == 0) return;
  const float unitsPerPixel = tip->Size().x / screenWidth;
  tip->SetAnchoredPosition(*tipPosition_ + Vector2(shift * unitsPerPixel, 0));
}

void Guide::UpdateTarget() {
  UpdateTargetCenter();
  if (!canvas || !cover) return;
  for (const Vector3& corner : Widget::Of(canvas->Object()).WorldCorners()) {
    // The farthest corner gives a radius that clears the whole canvas, about 1101 for a centred
    // hole on 1080 by 1920. A hole that is already larger keeps its size.
    current = std::max(current, Distance(holeCentre_, WordToCanvasPos(*canvas, corner)));
  }
  cover->properties.SetVector("_Scale", {scale.x, scale.y, 0, 0});
  SetRadius(current);
}

void Guide::SetRadius(float radius) {
  current = radius;
  if (cover) cover->properties.SetFloat("_Silder", current);
}

void Guide::Update() {
  const float next = SmoothDamp(current, diameter, yVelocity, kSmoothSeconds, kMaxSpeed, Time::RealDelta());
  if (std::abs(next - current) > kSettled) SetRadius(next);
  if (autoSync && syncTarget && target) {
    const Vector3 centre = ControlCentre(*syncTarget);
    if (target->Object().Position() == centre) return;
    target->Object().SetPosition(centre);
    UpdateTargetCenter();
  }
}

}  // namespace drevomil
