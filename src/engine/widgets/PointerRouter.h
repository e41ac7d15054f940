/// Turns the frame's touches and wheel into the events of Pointer.h.
#pragma once

#include <map>

#include "engine/widgets/Pointer.h"
#include "engine/window/Input.h"

namespace drevomil {

class PointerRouter {
 public:
  PointerRouter();

  void Route();
  /// Screen pixels that a finger may stray from its press before it drags.
  static float DragThreshold();

 private:
  /// One finger from its press to its release, and the objects that hear of it.
  struct Gesture {
    PointerEvent event;
    /// Where the press landed; what is dragged is found from here upward.
    Ref<SceneObject> touched;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
  };

  static Gesture Press(const Touch& touch);
  static void Move(Gesture& gesture, const Touch& touch);
  static void Release(Gesture& gesture, const Touch& touch);
  static void EndPress(Gesture& gesture);
  static void RouteWheel();

  /// By finger.
  std::map<int, Gesture> gestures_;
};

}  // namespace drevomil
