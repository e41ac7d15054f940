/// The base of the widgets that the player presses.
#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

/// Takes the pointers in its whole rectangle, even while it is not interactable.
class Control : public Component, public PressHandler {
 public:
  static void Describe(Schema& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// How far the control looks pushed in, 0..1. It is only drawn so: its object stays as it is.
  float PressDepth() const;

  bool interactable = true;
  /// Whether it shrinks and darkens under a finger.
  bool feedback = true;

 protected:
  /// Interactable itself and under its canvas groups, and enabled.
  bool IsUsable() const;
  void Awake() override { Widget::Of(Object()); }
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
  float depthAtChange_ = 0;
  float changeTime_ = 0;
};

}  // namespace drevomil
