#include "engine/widgets/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace drevomil {
namespace {

/// Of the screen's shorter side.
constexpr float kDragThresholdShare = 1 / 50.f;

template <class Handler>
bool HasHandler(const SceneObject& object) {
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.Get())) return true;
  }
  return false;
}

/// The nearest object, from `from` upward, with an enabled handler of that kind.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> from) {
  for (Ref<SceneObject> at = from; at; at = at->Parent()) {
    if (HasHandler<Handler>(*at)) return at;
  }
  return nullptr;
}

/// To all the object's enabled handlers of that kind.
template <class Handler, class Call>
void Send(const Ref<SceneObject>& object, const Call& call) {
  if (!object) return;
  for (const Ref<Component>& component : object->GetComponents<Component>()) {
    Handler* handler = dynamic_cast<Handler*>(component.Get());
    if (!handler || !component->IsActiveAndEnabled()) continue;
    Log::Guard("pointer", [&] { call(*handler); });
  }
}

}  // namespace

PointerRouter::PointerRouter() {
  // The input starts its frame in the same phase, and must do so first.
  Input::Touches();
}

float PointerRouter::DragThreshold() {
  const Vector2Int screen = Engine::Current().Options().screenSize;
  return static_cast<float>(std::min(screen.x, screen.y)) * kDragThresholdShare;
}

void PointerRouter::Route() {
  for (const Touch& touch : Input::Touches()) {
    auto found = gestures_.find(touch.finger);
    if (touch.phase == TouchPhase::Began) {
      if (found != gestures_.end()) EndPress(found->second);
      gestures_[touch.finger] = Press(touch);
      continue;
    }
    if (found == gestures_.end()) continue;
    if (touch.IsOver()) {
      Release(found->second, touch);
      gestures_.erase(found);
    } else if (touch.phase == TouchPhase::Moved) {
      Move(found->second, touch);
    }
  }
  // Fingers that the input no longer knows of, as after a loss of focus.
  for (auto entry = gestures_.begin(); entry != gestures_.end();) {
    const int finger = entry->first;
    if (std::ranges::any_of(Input::Touches(), [&](const Touch& touch) { return touch.finger == finger; })) {
      ++entry;
    } else {
      EndPress(entry->second);
      entry = gestures_.erase(entry);
    }
  }
  RouteWheel();
}

PointerRouter::Gesture PointerRouter::Press(const Touch& touch) {
  Gesture gesture;
  gesture.event = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position};
  gesture.touched = Widgets::HitTest(touch.position);
  gesture.pressed = Nearest<PressHandler>(gesture.touched);
  gesture.clicked = Nearest<ClickHandler>(gesture.touched);
  Send<PressHandler>(gesture.pressed, [&](PressHandler& handler) { handler.OnPointerDown(gesture.event); });
  return gesture;
}

void PointerRouter::Move(Gesture& gesture, const Touch& touch) {
  PointerEvent& event = gesture.event;
  event.delta = touch.delta;
  event.position = touch.position;
  if (!event.dragging) {
    if (Distance(event.position, event.pressPosition) < DragThreshold()) return;
    event.dragging = true;
    gesture.dragged = Nearest<DragHandler>(gesture.touched);
    if (gesture.dragged) {
      // A drag of something else ends the press, and takes the click away.
      if (gesture.pressed && gesture.pressed != gesture.dragged) EndPress(gesture);
      if (gesture.clicked != gesture.dragged) gesture.clicked = nullptr;
      Send<DragHandler>(gesture.dragged, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
  }
  Send<DragHandler>(gesture.dragged, [&](DragHandler& handler) { handler.OnDrag(event); });
}

void PointerRouter::Release(Gesture& gesture, const Touch& touch) {
  PointerEvent& event = gesture.event;
  // The last stretch of a drag can come in the frame in which the finger lifts.
  if (event.dragging && touch.position != event.position) {
    event.delta = touch.delta;
    event.position = touch.position;
    Send<DragHandler>(gesture.dragged, [&](DragHandler& handler) { handler.OnDrag(event); });
  }
  event.delta = touch.delta;
  event.position = touch.position;
  EndPress(gesture);
  Send<DragHandler>(gesture.dragged, [&](DragHandler& handler) { handler.OnEndDrag(event); });
  if (touch.phase != TouchPhase::Ended || !gesture.clicked) return;
  // A finger that slid off before it lifted has changed its mind.
  const Ref<SceneObject> under = Widgets::HitTest(touch.position);
  if (under && under->IsWithin(*gesture.clicked)) {
    Send<ClickHandler>(gesture.clicked, [&](ClickHandler& handler) { handler.OnPointerClick(event); });
  }
}

void PointerRouter::EndPress(Gesture& gesture) {
  const Ref<SceneObject> pressed = std::exchange(gesture.pressed, nullptr);
  Send<PressHandler>(pressed, [&](PressHandler& handler) { handler.OnPointerUp(gesture.event); });
}

void PointerRouter::RouteWheel() {
  const float notches = Input::Wheel();
  if (notches == 0) return;
  const Ref<SceneObject> over = Nearest<WheelHandler>(Widgets::HitTest(Input::MousePosition()));
  Send<WheelHandler>(over, [&](WheelHandler& handler) { handler.OnWheel(notches); });
}

}  // namespace drevomil
