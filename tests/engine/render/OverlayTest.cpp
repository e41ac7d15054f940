/*
 * Checks what painters draw over the world: submission order, clips, merging of draw calls,
 * renderers handed over to the overlay, and saving a frame. The fixture registers one painter that
 * runs the steps held in paint, and a test fills that list before it asks for a frame. Positions
 * here are screen pixels, not world units, so samples can be compared with the rectangles
 * directly.
 */
#include "engine/render/Overlay.h"

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

// The corners go round the rectangle, from min by way of max, so the first three already form one
// half of it; the triangle test below relies on this.
std::array<OverlayVertex, 4> Square(Rect rect, Color color) {
  return {{{rect.min, {0, 0}, color},
           {{rect.min.x, rect.max.y}, {0, 1}, color},
           {rect.max, {1, 1}, color},
           {{rect.max.x, rect.min.y}, {1, 0}, color}}};
}

class OverlayTest : public GraphicsTest {
 protected:
  /// What the painters draw in the next frames.
  std::vector<std::function<void()>> paint;
  // The painter reads the list anew in each frame, so a test may replace it after launch. Steps
  // that capture locals by reference need those locals to live until the last frame is built.
  void OnLaunch() override {
    GraphicsTest::OnLaunch();
    Overlay::AddPainter([this] {
      for (const auto& step : paint) step();
    });
  }
};

TEST_F(OverlayTest, DrawsOverTheWorldInSubmissionOrderWithinClips) {
  AddCamera(R"("background": "#000000")");
  OverlayPaint clipped;
  clipped.clip = Rect{{0, 0}, {48, 96}};
  paint = {
      [] {
        Overlay::SubmitQuads({}, Square({{10, 10}, {80, 80}}, kRed));
      },
      [&] {
        Overlay::SubmitQuads(clipped, Square({{20, 20}, {70, 70}}, kGreen));
      },
  };
  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(5, 5), kBlack));
  EXPECT_TRUE(Near(picture.At(15, 40), kRed));
  EXPECT_TRUE(Near(picture.At(30, 40), kGreen));
  // The clip keeps the green off the right half.
  EXPECT_TRUE(Near(picture.At(60, 40), kRed));
  // The two squares differ in their clip alone, and that is enough to need a second call.
  EXPECT_EQ(Graphics::LastStats().overlayDrawCalls, 2);
}

TEST_F(OverlayTest, EqualPaintInARowSharesADrawCall) {
  Texture glyphs({4, 4}, TextureFormat::Coverage);
  glyphs.Write({0, 0}, {4, 4}, std::vector<std::uint8_t>(16, 255));
  OverlayPaint text{&glyphs};
  const std::uint32_t triangle[] = {0, 1, 2};
  paint = {
      [] {
        Overlay::SubmitQuads({}, Square({{0, 0}, {10, 10}}, kRed));
      },
      [] {
        Overlay::SubmitQuads({}, Square({{20, 0}, {30, 10}}, kGreen));
      },
      [&] {
        Overlay::SubmitTriangles(text, Square({{40, 40}, {60, 60}}, kGreen), triangle);
      },
      [&] {
        Overlay::SubmitQuads(text, Square({{70, 70}, {90, 90}}, kRed));
      },
  };
  // The first two squares use plain paint and the next two the glyph texture, which makes two
  // runs. Quads and triangles with equal paint share a run.
  EXPECT_EQ(Graphics::BuildFrame().overlayDrawCalls, 2);
  // Coverage draws as white of that opacity, times the colour.
  EXPECT_TRUE(Near(Capture().At(80, 80), kRed));
}

TEST_F(OverlayTest, RenderersUnderARootAreLeftToTheOverlay) {
  AddCamera();
  // The mark is 20 wide around 48, 48, so in overlay pixels it reaches from 38 to 58, and the
  // sample at 62 misses it.
  const Ref<SceneObject> canvas = Build(R"({"position": [48, 48, 90], "children": [{"name": "Mark",
      "components": {"MeshRenderer": {"mesh": "Meshes/Quad", "color": "#00ff00"}}, "scale": [20, 20, 1]}]})");
  // The camera sees it, until it is left to the overlay.
  EXPECT_EQ(Graphics::BuildFrame().visibleRenderers, 1);
  Overlay::AddRoot(canvas);
  EXPECT_EQ(Graphics::BuildFrame().visibleRenderers, 0);
  const Ref<Renderer> mark = canvas->Find("Mark")->GetComponent<Renderer>();
  paint = {[&] { Overlay::SubmitRenderer(*mark, std::nullopt, 0.5f); }};
  const Picture picture = Capture();
  // The opacity of 0.5 passed on submission halves the green over the black background.
  EXPECT_TRUE(Near(picture.At(48, 48), {0, 0.5f, 0, 1}));
  EXPECT_TRUE(Near(picture.At(48, 62), kBlack));
  EXPECT_EQ(Graphics::LastStats().worldDrawCalls, 0);
  // The painter goes on submitting the mark, but a disabled renderer draws nothing.
  mark->SetEnabled(false);
  EXPECT_TRUE(Near(Capture().At(48, 48), kBlack));
}

TEST_F(OverlayTest, OnlyPaintersMaySubmit) {
  // Outside a painter the call throws at once. Inside one, the bad index 9 of 4 vertices does not
  // escape BuildFrame but is found in the log.
  EXPECT_THROW(Overlay::SubmitQuads({}, Square({{0, 0}, {1, 1}}, kRed)), std::logic_error);
  const std::uint32_t outside[] = {0, 1, 9};
  paint = {[&] { Overlay::SubmitTriangles({}, Square({{0, 0}, {1, 1}}, kRed), outside); }};
  Graphics::BuildFrame();
  ExpectError("outside its vertices");
}

TEST_F(OverlayTest, SavesFramesAsPng) {
  paint = {[] { Overlay::SubmitQuads({}, Square({{0, 0}, {48, 48}}, {1, 0, 0, 0.5f})); }};
  const Picture picture = Capture();
  const std::string file = dataFolder.Path() + "/frame.png";
  picture.SavePng(file);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // A failed load gives null, so the test must stop here before the surface is read.
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, kScreen.x);
  EXPECT_EQ(loaded->h, kScreen.y);
  SDL_FreeSurface(loaded);
  // Columns run from 0 to one less than the width, so the width itself is already outside.
  EXPECT_THROW(picture.At(kScreen.x, 0), std::out_of_range);
  EXPECT_THROW(picture.SavePng(dataFolder.Path() + "/missing/frame.png"), std::runtime_error);
}

}  // namespace
}  // namespace drevomil
