/// A control that picks a number along a horizontal track.
#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Control.h"

namespace drevomil {

class Image;

class Slider : public Control, public DragHandler {
 public:
  Slider() { feedback = false; }
  static void Describe(Schema& schema);

  float Value() const { return value_; }
  /// Keeps it within the range, and announces a change.
  void SetValue(float value);
  void SetValueSilently(float value);
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

 private:
  void Awake() override;
  /// A turn of the screen puts the handle back where it was authored, so it is placed again.
  void LateUpdate() override;

  float value_ = 0;
  bool placedInLandscape_ = false;
  Ref<Image> fill_;
  /// Travels over the width of its parent.
  Ref<Widget> handle_;
};

}  // namespace drevomil
