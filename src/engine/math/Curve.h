/// Values that change over time: authored curves and the standard easings.
#pragma once

#include <optional>
#include <vector>

namespace drevomil {

/// A function through keys, level before the first and after the last. Without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Where given, the curve passes smoothly at this slope; otherwise it runs straight.
    std::optional<float> slope;
  };

  Curve() = default;
  /// The keys' times must rise.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack };

/// Maps progress 0..1 to a blend factor from 0 to 1, which the Back easings overshoot.
float Eased(Ease ease, float progress);

}  // namespace drevomil
