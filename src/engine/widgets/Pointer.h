/// What a component implements to hear of fingers and the mouse. An event goes to the nearest object, from
/// the touched one upward, that has enabled handlers of its kind, and there to all of them.
#pragma once

#include "engine/scene/SceneObject.h"

namespace drevomil {

struct PointerEvent {
  int finger = 0;
  Vector2 position{0};  ///< A screen point.
  Vector2 pressPosition{0};
  Vector2 delta{0};  ///< Since the last frame.
  /// From the start of a drag up to and including its release.
  bool dragging = false;
};

/// Each press is followed by a release: early, when it turns into a drag of another object.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

/// A click is a press and a release on the same object, with no drag of another between them.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A drag begins once the pointer has strayed a fiftieth of the screen's shorter side from its press.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace drevomil
