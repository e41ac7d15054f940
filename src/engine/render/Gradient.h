/// Colours spread evenly over 0..1. Authored as one colour or as a list.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace drevomil {

class JsonNode;

struct Gradient {
  /// White without colours.
  Color Evaluate(float t) const;

  std::vector<Color> colors;
};

void ReadPlain(const JsonNode& node, Gradient& gradient);

}  // namespace drevomil
