/*
 * Handles presses and clicks for controls. A press is kept as a state, the time it last changed
 * and the depth it had then, from which `PressDepth` computes the current look without an update
 * each frame.
 */
#include "engine/widgets/Control.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"

namespace drevomil {
namespace {

/// How long a control takes to go all the way in, or back out.
constexpr float kPressSeconds = 0.08f;

}  // namespace

void Control::Describe(Schema& schema) {
  schema.Field("interactable", &Control::interactable).Field("feedback", &Control::feedback);
}

bool Control::IsUsable() const {
  return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Object());
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsUsable()) SetPressed(true);
}

// Not tested for `IsUsable`, so a control that became unusable while held is still released.
void Control::OnPointerUp(const PointerEvent& /*event*/) { SetPressed(false); }

void Control::OnDisable() {
  pressed_ = false;
  depthAtChange_ = 0;
}

float Control::PressDepth() const {
  const float travelled = (Time::RealNow() - changeTime_) / kPressSeconds;
  // Held for 0.04 s from rest, the depth is 0.5. Released then, it is 0.25 after another 0.02 s.
  return pressed_ ? std::min(1.f, depthAtChange_ + travelled) : std::max(0.f, depthAtChange_ - travelled);
}

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Must come before the two assignments below, since `PressDepth` reads the old state and time.
  // This lets a reversal halfway start from the depth on show instead of jumping.
  depthAtChange_ = PressDepth();
  changeTime_ = Time::RealNow();
  pressed_ = pressed;
}

void Button::Describe(Schema& schema) {
  Control::Describe(schema);
  schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  // Tested again here, so a control that became unusable after the press announces nothing.
  if (IsUsable()) onClick();
}

}  // namespace drevomil
