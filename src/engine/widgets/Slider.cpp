#include "engine/widgets/Slider.h"

#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"

namespace drevomil {

void Slider::Describe(Schema& schema) {
  Control::Describe(schema);
  schema.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Field("fill", &Slider::fill_)
      .Field("handle", &Slider::handle_);
}

void Slider::Awake() {
  Control::Awake();
  SetValueSilently(value_);
}

void Slider::LateUpdate() {
  if (IsLandscape() != placedInLandscape_) SetValueSilently(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value = Clamp(value, low, high);
  if (wholeNumbers) value = Clamp(std::round(value), std::ceil(low), std::floor(high));
  value_ = value;
  const float fraction = maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill_) fill_->fillAmount = fraction;
  if (handle_) handle_->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
  placedInLandscape_ = IsLandscape();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (IsUsable()) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  // The handle travels over its parent's width; without one, over the slider's.
  Widget& track = handle_ ? Widget::Of(*handle_->Object().Parent()) : Widget::Of(Object());
  const Rect rect = track.LocalRect();
  const float x = track.ScreenToLocal(event.position).x;
  const float fraction = rect.Size().x > 0 ? Clamp01((x - rect.min.x) / rect.Size().x) : 0;
  SetValue(Lerp(minValue, maxValue, fraction));
}

}  // namespace drevomil
