#include "engine/widgets/Toggle.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void Toggle::Describe(Schema& schema) {
  Control::Describe(schema);
  schema.Field("isOn", &Toggle::isOn_)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Field("onMark", &Toggle::onMark_)
      .Field("offMark", &Toggle::offMark_);
}

void Toggle::Awake() {
  Control::Awake();
  SetOnSilently(isOn_);
}

void Toggle::SetOn(bool on) {
  const bool changed = on != isOn_;
  SetOnSilently(on);
  if (changed) onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
  isOn_ = on;
  if (onMark_) onMark_->SetActive(on);
  if (offMark_) offMark_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsUsable()) SetOn(!isOn_);
}

}  // namespace drevomil
