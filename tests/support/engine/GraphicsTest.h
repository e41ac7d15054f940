/// An engine that draws off screen, for tests of what is seen. Frames are only drawn when asked for.
#pragma once

#include <string_view>

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

class GraphicsTest : public EngineTest {
 public:
  static constexpr Vector2Int kScreen{96, 96};

 protected:
  void Configure(EngineOptions& options) override { options.screenSize = kScreen; }
  void OnLaunch() override;

  /// Draws a frame and reads it back.
  Picture Capture() { return Graphics::Capture(); }
  /// A camera 10 units in front of the origin, looking at it along z.
  Ref<SceneObject> AddCamera(std::string_view fields = R"("background": "#000000")");
};

/// Colours compare to within a step or two of eight bits.
testing::AssertionResult Near(const Color& seen, const Color& expected, float tolerance = 0.02f);

}  // namespace drevomil
