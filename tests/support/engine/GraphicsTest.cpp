/*
 * Starts offscreen drawing at each launch, and gives tests a camera built from JSON and a tolerant
 * colour comparison.
 */
#include "support/engine/GraphicsTest.h"

#include <fmt/format.h>

namespace drevomil {

void GraphicsTest::OnLaunch() { Graphics::StartOffscreen(DrawMode::OnRequest); }

Ref<SceneObject> GraphicsTest::AddCamera(std::string_view fields) {
  // Doubled braces come out as single ones. `fields` is the inside of the Camera object, without
  // braces of its own.
  return Build(fmt::format(R"({{"position": [0, 0, -10], "components": {{"Camera": {{{}}}}}}})", fields));
}

testing::AssertionResult Near(const Color& seen, const Color& expected, float tolerance) {
  // The channel that is furthest off decides, alpha included: at 0.02, a difference of 0.01 passes
  // and one of 0.03 fails.
  const float worst = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                std::abs(seen.b - expected.b), std::abs(seen.a - expected.a)});
  if (worst <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format(
             "saw ({:.3f}, {:.3f}, {:.3f}, {:.3f}), expected ({:.3f}, {:.3f}, {:.3f}, {:.3f})", seen.r,
             seen.g, seen.b, seen.a, expected.r, expected.g, expected.b, expected.a);
}

}  // namespace drevomil
