/*
 * Blends between the two neighbouring colours of an evenly spaced list.
 */
#include "engine/render/Gradient.h"

#include "engine/assets/Schema.h"

namespace drevomil {

Color Gradient::Evaluate(float t) const {
  if (colors.empty()) return kWhite;
  if (colors.size() == 1) return colors[0];
  const float at = Clamp01(t) * (colors.size() - 1);
  // Three colours at 0.75 give 1.5, halfway from the second to the third. The cap keeps `index +
  // 1` in range at t = 1.
  const auto index = std::min(static_cast<std::size_t>(at), colors.size() - 2);
  return LerpUnclamped(colors[index], colors[index + 1], at - index);
}

void ReadPlain(const JsonNode& node, Gradient& gradient) {
  gradient.colors.clear();
  if (!node.IsArray()) return ReadPlain(node, gradient.colors.emplace_back());
  for (const JsonNode& item : node.Items()) ReadPlain(item, gradient.colors.emplace_back());
}

}  // namespace drevomil
