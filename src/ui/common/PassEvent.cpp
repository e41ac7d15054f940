/*
 * Passes pointer events on to the handlers of one bound object, and apart from that keeps a
 * smoothed frame-time label. Bind sets the kind and the target; each event method then goes
 * through Forward, which drops the event unless its kind is the bound one.
 */
#include "ui/common/PassEvent.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Text.h"

namespace drevomil {

void PassEvent::Describe(Schema& /*schema*/) {}

// Replaces the former binding whole; a null object stops the forwarding.
void PassEvent::Bind(GuideObjectEventType passType, Ref<SceneObject> guideObject) {
  currentPassType = passType;
  currentGuideObject = guideObject;
}

template <class Handler, class Call>
void PassEvent::Forward(GuideObjectEventType kind, const Call& call) {
  if (currentPassType != kind || !currentGuideObject) return;
  // Looks on the target itself and calls every handler of the type found there, not just the
  // first.
  for (const Ref<Handler>& handler : currentGuideObject->GetComponents<Handler>()) {
    if (handler) call(*handler);
  }
}

void PassEvent::OnPointerDown(const PointerEvent& event) {
  Forward<PressHandler>(GuideObjectEventType::Pointer, [&event](PressHandler& h) { h.OnPointerDown(event); });
}

void PassEvent::OnPointerUp(const PointerEvent& event) {
  Forward<PressHandler>(GuideObjectEventType::Pointer, [&event](PressHandler& h) { h.OnPointerUp(event); });
}

void PassEvent::OnPointerClick(const PointerEvent& event) {
  Forward<ClickHandler>(GuideObjectEventType::Click, [&event](ClickHandler& h) { h.OnPointerClick(event); });
}

void PassEvent::OnBeginDrag(const PointerEvent& event) {
  Forward<DragHandler>(GuideObjectEventType::Drag, [&event](DragHandler& h) { h.OnBeginDrag(event); });
}

void PassEvent::OnDrag(const PointerEvent& event) {
  Forward<DragHandler>(GuideObjectEventType::Drag, [&event](DragHandler& h) { h.OnDrag(event); });
}

void PassEvent::OnEndDrag(const PointerEvent& event) {
  Forward<DragHandler>(GuideObjectEventType::Drag, [&event](DragHandler& h) { h.OnEndDrag(event); });
}

void FPSDisplay::Describe(Schema& schema) { schema.Required("TextFPS", &FPSDisplay::TextFPS); }

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time, so a single slow frame barely shows.
  deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
  const float now = Time::RealNow();
  // The second test keeps 1 / deltaTime below from dividing by zero. A smoothed 0.02 reads "20.0
  // ms (50 fps)".
  if (now - lastShowTime <= kRefresh || deltaTime <= 0) return;
  TextFPS->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
  lastShowTime = now;
}

}  // namespace drevomil
