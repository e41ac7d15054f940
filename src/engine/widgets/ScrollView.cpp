#include "engine/widgets/ScrollView.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Widgets.h"
#include "engine/window/Input.h"

namespace drevomil {
namespace {

/// What is left of a glide's speed after a second.
constexpr float kGlideLeftAfterSecond = 0.135f;
/// Below this, in units a second, a glide stops.
constexpr float kStoppedSpeed = 8;
/// How quickly an overshoot springs back: it shrinks by e in this time.
constexpr float kSpringSeconds = 0.08f;
/// How quickly a glide that has left the content's ends is caught, per second.
constexpr float kOvershootBrake = 25;
/// Canvas units that one notch of the wheel moves the content.
constexpr float kWheelStep = 160;
/// How quickly the content follows the wheel, per second.
constexpr float kWheelSharpness = 18;
/// Closer than this, in canvas units, is there.
constexpr float kNear = 0.5f;

/// How far content pulled `beyond` its end goes, in a view `length` long: less and less the farther.
float RubberBand(float beyond, float length) {
  constexpr float kStiffness = 0.55f;
  if (length <= 0) return 0;
  const float sign = beyond < 0 ? -1.f : 1.f;
  return sign * (1 - 1 / (std::abs(beyond) * kStiffness / length + 1)) * length;
}

}  // namespace

void ScrollView::Describe(Schema& schema) {
  schema.Required("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movement", &ScrollView::movement)
      .Field("inertia", &ScrollView::inertia)
      .Field("thumb", &ScrollView::thumb_);
}

Rect ScrollView::Range() const {
  Widget& viewport = Viewport();
  const Rect view = viewport.LocalRect();
  Widget& shown = *content;
  const Vector2 at = shown.AnchoredPosition();
  const Rect own = shown.LocalRect();
  const Vector2 offset(shown.Object().LocalPosition());
  const Vector2 scale(shown.Object().LocalScale());
  const Rect placed{offset + own.min * scale, offset + own.max * scale};
  Rect range;
  for (int axis = 0; axis < 2; ++axis) {
    const float toStart = view.min[axis] - placed.min[axis];
    const float toEnd = view.max[axis] - placed.max[axis];
    const bool fits = placed.Size()[axis] <= view.Size()[axis];
    // Content that fits sits at the left, or at the top.
    const float rest = axis == 0 ? toStart : toEnd;
    range.min[axis] = at[axis] + (fits ? rest : std::min(toStart, toEnd));
    range.max[axis] = at[axis] + (fits ? rest : std::max(toStart, toEnd));
  }
  return range;
}

Vector2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vector2 at = content->AnchoredPosition();
  Vector2 normalized;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = range.max[axis] - range.min[axis];
    normalized[axis] = span > 0 ? (range.max[axis] - at[axis]) / span : axis == 0 ? 0.f : 1.f;
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  Widgets::LayOut();
  StopMovement();
  const Rect range = Range();
  Vector2 at = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis))
      at[axis] = range.max[axis] - Clamp01(position[axis]) * (range.max[axis] - range.min[axis]);
  }
  content->SetAnchoredPosition(at);
  lastPosition_ = at;
  PlaceThumb();
}

void ScrollView::ScrollToTop() { SetNormalizedPosition({0, 1}); }

void ScrollView::StopMovement() {
  velocity_ = Vector2(0);
  wheelTravel_ = Vector2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  dragging_ = true;
  grabPoint_ = Viewport().ScreenToLocal(event.position);
  grabPosition_ = content->AnchoredPosition();
  lastPosition_ = grabPosition_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vector2 pulled = Viewport().ScreenToLocal(event.position) - grabPoint_;
  const Rect range = Range();
  const Vector2 viewSize = Viewport().Size();
  Vector2 at = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float wanted = grabPosition_[axis] + pulled[axis];
    const float inside = Clamp(wanted, range.min[axis], range.max[axis]);
    switch (movement) {
      case ScrollMovement::Unrestricted:
        at[axis] = wanted;
        break;
      case ScrollMovement::Clamped:
        at[axis] = inside;
        break;
      case ScrollMovement::Elastic:
        at[axis] = inside + RubberBand(wanted - inside, viewSize[axis]);
        break;
    }
  }
  content->SetAnchoredPosition(at);
}

void ScrollView::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  if (!Scrolls(axis)) return;
  velocity_ = Vector2(0);
  const Rect range = Range();
  const float at = content->AnchoredPosition()[axis];
  // Turning away shows what lies above, or to the left.
  const float step = (axis == 1 ? -notches : notches) * kWheelStep;
  float target = at + wheelTravel_[axis] + step;
  if (movement != ScrollMovement::Unrestricted) target = Clamp(target, range.min[axis], range.max[axis]);
  wheelTravel_[axis] = target - at;
}

void ScrollView::OnDisable() {
  StopMovement();
  dragging_ = false;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = Time::RealDelta();
  Vector2 at = content->AnchoredPosition();
  if (seconds <= 0) return;
  // A finger that lands on the list stops it, even on a row that takes the press itself.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && Viewport().ContainsScreenPoint(touch.position)) StopMovement();
  }
  if (dragging_) {
    const Vector2 speed = (at - lastPosition_) / seconds;
    velocity_ = Lerp(velocity_, speed, std::min(1.f, seconds * 10));
    lastPosition_ = at;
    PlaceThumb();
    return;
  }
  const Rect range = Range();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) at[axis] = Glide(axis, at[axis], range, seconds);
  }
  if (at != content->AnchoredPosition()) content->SetAnchoredPosition(at);
  lastPosition_ = at;
  PlaceThumb();
}

float ScrollView::Glide(int axis, float position, const Rect& range, float seconds) {
  float& speed = velocity_[axis];
  float& travel = wheelTravel_[axis];
  if (travel != 0) {
    const float step =
        std::abs(travel) < kNear ? travel : travel * (1 - std::exp(-seconds * kWheelSharpness));
    travel -= step;
    speed = 0;
    return position + step;
  }
  if (!inertia) speed = 0;
  if (movement == ScrollMovement::Unrestricted) {
    position += speed * seconds;
  } else {
    const float inside = Clamp(position, range.min[axis], range.max[axis]);
    if (position != inside && movement == ScrollMovement::Elastic) {
      speed *= std::exp(-seconds * kOvershootBrake);
      position += speed * seconds;
      const float beyond = (position - inside) * std::exp(-seconds / kSpringSeconds);
      position = std::abs(beyond) < kNear ? inside : inside + beyond;
    } else {
      position += speed * seconds;
      const float limited = Clamp(position, range.min[axis], range.max[axis]);
      if (movement == ScrollMovement::Clamped && limited != position) {
        position = limited;
        speed = 0;
      }
    }
  }
  speed *= std::pow(kGlideLeftAfterSecond, seconds);
  if (std::abs(speed) < kStoppedSpeed) speed = 0;
  return position;
}

void ScrollView::PlaceThumb() {
  if (!thumb_) return;
  const float view = Viewport().Size().y;
  const float length = content->Size().y * content->Object().LocalScale().y;
  const bool allInView = length <= view + kNear;
  if (thumb_->Object().IsActiveSelf() == allInView) thumb_->Object().SetActive(!allInView);
  if (allInView) return;
  const float shown = view / length;
  const float top = shown + (1 - shown) * Clamp01(NormalizedPosition().y);
  thumb_->SetAnchors({0.5f, top - shown}, {0.5f, top});
}

}  // namespace drevomil
