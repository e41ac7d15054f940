/*
 * Evaluates keyed curves and fixed easing formulas. Both pin their ends: outside the keys a curve
 * holds the nearest value, and outside 0..1 an easing gives exactly 0 or 1.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace drevomil {

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than `time`, so a time right on a key begins the span after it and `span`
  // is above zero while times rise.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  // A cubic Hermite span, written as a straight line plus its bends.
  const Key& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = next->value - from.value;
  // How far the slope would stray from the straight line over the span. A rise of 1 with both
  // slopes 0 gives bends of -1, and at t = 0.25 a value of 0.25 - 0.09375 = 0.15625.
  const float startBend = from.slope ? *from.slope * span - rise : 0;
  const float endBend = next->slope ? *next->slope * span - rise : 0;
  return from.value + rise * t + t * (1 - t) * (startBend * (1 - t) - endBend * t);
}

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  constexpr float kOvershoot = 1.70158f;  // A tenth beyond the end.
  const float t = progress;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      // The mirror image of `InBack`: where that dips to about -0.088 halfway, this reaches 1.088.
      return 1 - Eased(Ease::InBack, left);
  }
  return t;
}

}  // namespace drevomil
