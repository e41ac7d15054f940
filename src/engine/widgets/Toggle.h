/// A control that each click switches on or off.
#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Control.h"

namespace drevomil {

class Toggle : public Control, public ClickHandler {
 public:
  static void Describe(Schema& schema);

  bool IsOn() const { return isOn_; }
  /// Announces a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 private:
  void Awake() override;

  bool isOn_ = false;
  Ref<SceneObject> onMark_;
  Ref<SceneObject> offMark_;
};

}  // namespace drevomil
