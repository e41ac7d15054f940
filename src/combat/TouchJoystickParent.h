/// The floating movement stick: it jumps to where the finger touches its area, its knob follows the finger
/// within a radius, and every frame it hands the direction to the battle driver.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace drevomil {

class CanvasGroup;
class Schema;

class TouchJoystickParent : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema& schema);
  static constexpr float kPressedAlpha = 0.6f;
  static constexpr float kRestAlpha = 0.2f;

  Ref<drevomil::CanvasGroup> CanvasGroup;
  Ref<SceneObject> TouchJoystick;
  Ref<SceneObject> thumb;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Recenter();

  const Vector3& ActorDir() const { return actorDir; }
  bool IsPressed() const { return isPressed; }
  float Radius() const { return _mRadius; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _mRadius = 0;
  Ref<SceneObject> rectTransform;
  Vector3 defaultPos{0};
  bool isPressed = false;
  bool isDragging = false;
  Vector3 actorDir{0};
};

/// A tap surface over the battle view: a release that was not a drag raises `PressRelease`.
class TouchAim : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema& schema);

  float zoomFactor = 5;
  float minScale = 15;
  float maxScale = 30;

  void Init();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

  bool IsDrag() const { return isDrag; }

 private:
  bool isDrag = false;
  Vector3 lastPoint{0};
  Vector3 originPos{0};
  float scale = 1;
  bool initOver = false;
};

/// A second stick that tells taps from quick flicks; nothing consumes what it finds yet.
class TouchJoyLookAround : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema& schema);

  Ref<drevomil::CanvasGroup> CanvasGroup;
  Ref<SceneObject> TouchJoystick;
  Ref<SceneObject> thumb;
  /// Longest press, in seconds, that counts as a tap or a flick.
  float clickTime = 0.15f;
  /// Interface units from the base beyond which a short press is a flick.
  float quickDragDistance = 20;

  void Init();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Recenter();

  bool IsQuickDragOnce() const { return isQuickDragOnce; }
  bool WasQuickDragTwice() const { return lastReleaseWasSecondFlick; }
  bool WasClick() const { return lastReleaseWasClick; }
  const Vector3& ActorDir() const { return actorDir; }
  const Vector2& MouseDelta() const { return mouseDelta; }

 private:
  float _mRadius = 0;
  Ref<SceneObject> rectTransform;
  bool isPressed = false;
  bool isDragging = false;
  Vector3 actorDir{0};
  float downTime = 0;
  bool isQuickDragOnce = false;
  Vector2 mouseDelta{0};
  bool lastReleaseWasClick = false;
  bool lastReleaseWasSecondFlick = false;
};

}  // namespace drevomil
