/// On a tutorial overlay: hands the overlay's clicks, drags or presses to the control that the step
/// points at, by the kind that the step names.
#pragma once

#include "engine/widgets/Pointer.h"
#include "profile/components/GuidePassThrough.h"

namespace drevomil {
class Text;
}

namespace drevomil {

class PassEvent : public GuidePassThrough, public PressHandler, public ClickHandler, public DragHandler {
 public:
  static void Describe(Schema& schema);

  void Bind(GuideObjectEventType passType, Ref<SceneObject> guideObject) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  GuideObjectEventType currentPassType = GuideObjectEventType::None;
  Ref<SceneObject> currentGuideObject;

 private:
  /// Each handler of that kind on the target, when the binding is of that kind.
  template <class Handler, class Call>
  void Forward(GuideObjectEventType kind, const Call& call);
};

/// The frame time and rate, twice a second, in the hub's frame-rate group.
class FPSDisplay : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<Text> TextFPS;
  /// Seconds between two refreshes of the text.
  static constexpr float kRefresh = 0.5f;

 private:
  void Update() override;

  float deltaTime = 0;
  float lastShowTime = 0;
};

}  // namespace drevomil
