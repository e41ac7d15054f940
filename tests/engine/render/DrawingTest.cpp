/*
 * Draws small scenes off screen and reads single pixels back, so that colour, order, blending,
 * effects, culling and draw calls are checked on the finished picture. A test adds a camera,
 * builds squares from JSON fields, then calls Capture for pixels or BuildFrame where the counts
 * suffice. LastStats tells of the frame drawn last, so it is read after the Capture it belongs to.
 * Sample points rest on one scale: about 8.3 pixels a unit at 10 units from the camera, which puts
 * an object 2 units aside about 17 pixels from the middle.
 */
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

class DrawingTest : public GraphicsTest {
 protected:
  /// A plain square of `side` units in the x-y plane.
  Ref<SceneObject> AddSquare(Vector3 position, float side, std::string_view renderer) {
    // Doubled braces come out of fmt as single ones. The renderer's fields go in before "mesh" and
    // bring their own comma, so an empty string leaves no stray comma in the JSON.
    return Build(fmt::format(R"({{"position": [{}, {}, {}], "scale": [{}, {}, 1],
                                 "components": {{"MeshRenderer": {{{}"mesh": "Meshes/Quad"}}}}}})",
                             position.x, position.y, position.z, side, side,
                             renderer.empty() ? "" : fmt::format("{}, ", renderer)));
  }
  Vector2Int Middle() const { return kScreen / 2; }
};

TEST_F(DrawingTest, FillsWithTheRendererColourOverTheBackground) {
  AddCamera(R"("background": "#0000ff")");
  AddSquare({0, 0, 0}, 2, R"("color": "#ff0000")");
  const Picture picture = Capture();
  // A side of 2 units reaches about 8 pixels from the middle, which leaves the corner pixel to the
  // background.
  EXPECT_TRUE(Near(picture.At(Middle().x, Middle().y), kRed));
  EXPECT_TRUE(Near(picture.At(1, 1), kBlue));
}

TEST_F(DrawingTest, BlendsTranslucentAndAdditiveColours) {
  AddCamera(R"("background": "#0000ff")");
  AddSquare({-2, 0, 0}, 2, R"("color": "#ff000080")");
  AddSquare({2, 0, 0}, 2, R"("color": "#ff0000", "additive": 1)");
  const Picture picture = Capture();
  // A view 10 units away shows about 11.5 units across.
  const int left = Middle().x - 17, right = Middle().x + 17;
  // Alpha 80 is 128 of 255, about a half, so half of the red lies over half of the blue. The
  // additive square keeps all the blue and adds its red, which gives 1, 0, 1.
  EXPECT_TRUE(Near(picture.At(left, Middle().y), {0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(picture.At(right, Middle().y), {1, 0, 1, 1}));
}

TEST_F(DrawingTest, DrawsByLayerThenOrderThenFarthestFirst) {
  AddCamera();
  struct Case {
    std::string_view first;
    std::string_view second;
    Color seen;
  };
  // The first of each pair is the larger square, 2 units farther off, and both cover the middle
  // pixel. By distance alone the second would win, so a red result shows that the layer, the order
  // or the bias has outweighed distance.
  const Case cases[] = {
      // The later layer covers, wherever it stands.
      {R"("color": "#ff0000", "sortingLayer": "Effects")", R"("color": "#00ff00", "sortingLayer": "Ground")",
       kRed},
      {R"("color": "#ff0000", "sortingOrder": 1)", R"("color": "#00ff00")", kRed},
      // In one layer and order the nearer along the ground covers: the second stands nearer.
      {R"("color": "#ff0000")", R"("color": "#00ff00")", kGreen},
      {R"("color": "#ff0000", "sortingBias": 5)", R"("color": "#00ff00")", kRed},
  };
  for (const Case& c : cases) {
    const Ref<SceneObject> far = AddSquare({0, 0, 2}, 3, c.first);
    const Ref<SceneObject> near = AddSquare({0, 0, 0}, 2, c.second);
    EXPECT_TRUE(Near(Capture().At(Middle().x, Middle().y), c.seen)) << c.first << " against " << c.second;
    // The pair must be gone before the next case is captured, or its squares would still cover the
    // middle.
    Destroy(far);
    Destroy(near);
    Step();
  }
}

TEST_F(DrawingTest, PropertyBlocksOverrideTheMaterialAtTheCostOfADrawCall) {
  WriteContent("Shaders/Tinted.frag", "uniform vec4 _Tint;\nvoid main() { fragColor = Shade(_Tint); }\n");
  WriteContent("Materials/Tinted.mat", R"({"shader": "Shaders/Tinted", "values": {"_Tint": "#ff0000"}})");
  AddCamera();
  const Ref<SceneObject> plain = AddSquare({-2, 0, 0}, 2, R"("material": "Materials/Tinted")");
  const Ref<SceneObject> tinted = AddSquare({2, 0, 0}, 2, R"("material": "Materials/Tinted")");
  tinted->GetComponent<Renderer>()->SetFloat("_Unused", 1);
  PropertyBlock green;
  green.SetColor("_Tint", kGreen);
  tinted->GetComponent<Renderer>()->SetProperties(green);

  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(Middle().x - 17, Middle().y), kRed));
  EXPECT_TRUE(Near(picture.At(Middle().x + 17, Middle().y), kGreen));
  // Both squares name one material, but the block gives _Tint another value on the second, and one
  // draw cannot hold two values of a uniform: hence 2 calls.
  EXPECT_EQ(Graphics::LastStats().worldDrawCalls, 2);

  // The flash and the dissolve travel with the vertices, and split nothing.
  tinted->GetComponent<Renderer>()->SetProperties({});
  // The empty block has just given the second square the material's own tint again. With that
  // difference gone the two can merge, and two different effects on them must still leave the
  // count at 1.
  plain->GetComponent<Renderer>()->SetFloat(kFlashProperty, 1);
  tinted->GetComponent<Renderer>()->SetFloat(kDissolveProperty, 0.5f);
  EXPECT_EQ(Graphics::BuildFrame().worldDrawCalls, 1);
  // A full flash hides the tint of the material, so the red square reads as pure white.
  EXPECT_TRUE(Near(Capture().At(Middle().x - 17, Middle().y), {1, 1, 1, 1}));
}

TEST_F(DrawingTest, EachEffectShowsOnlyOnThePiecesThatUseItInASharedCall) {
  AddCamera(R"("background": "#0000ff")");
  struct Case {
    std::string_view property;
    Color seen;
  };
  // The first entry has no property and serves as the plain square to compare with. Over blue, a
  // fully additive red gives 1, 0, 1, and a full dissolve leaves just the background.
  const Case cases[] = {
      {"", kRed}, {kFlashProperty, kWhite}, {"additive", {1, 0, 1, 1}}, {kDissolveProperty, kBlue}};
  std::vector<Ref<Renderer>> squares;
  // The centres stand at -4.5, -1.5, 1.5 and 4.5; with sides of 2 a gap of one unit parts the
  // neighbours, so no sample can fall on the wrong square.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    squares.push_back(
        AddSquare({-4.5f + 3 * float(i), 0, 0}, 2, R"("color": "#ff0000")")->GetComponent<Renderer>());
  }
  // 8.3 pixels a unit, 10 units away.
  const auto seenAt = [&](const Picture& picture, std::size_t i) {
    // For the first square -4.5 * 8.3 is -37.35, so the sample is taken 37 pixels left of the
    // middle.
    return picture.At(Middle().x + int(std::lround((-4.5f + 3 * float(i)) * 8.3f)), Middle().y);
  };
  // Counting starts at 1 because the first square stays plain. Additive is a field of the
  // renderer, while flash and dissolve are set as properties by name.
  for (std::size_t i = 1; i < std::size(cases); ++i) {
    if (cases[i].property == "additive") {
      squares[i]->additive = 1;
    } else {
      squares[i]->SetFloat(cases[i].property, 1);
    }
  }
  Picture picture = Capture();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(Near(seenAt(picture, i), cases[i].seen)) << i;
  EXPECT_EQ(Graphics::LastStats().worldDrawCalls, 1);

  // And once none is used, none is applied.
  for (const Ref<Renderer>& square : squares) {
    // Two resets are needed: the empty block drops flash and dissolve, but additive lies outside
    // the block.
    square->additive = 0;
    square->SetProperties({});
  }
  picture = Capture();
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(Near(seenAt(picture, i), kRed)) << i;
}

TEST_F(DrawingTest, ColoursBlendAcrossATriangleWhoseCornersDifferBesidePlainOnes) {
  AddCamera();
  // The corners of the square share one colour and those of the line do not, yet both must go into
  // a single call, each with its own colours.
  AddSquare({-3, 0, 0}, 2, R"("color": "#ff0000")");
  Build(R"({"components": {"LineRenderer": {"points": [[0.5, 0, 0], [5.5, 0, 0]], "startWidth": 1,
                                            "endWidth": 1, "colors": ["#ff0000", "#0000ff"]}}})");
  const Picture picture = Capture();
  EXPECT_EQ(Graphics::LastStats().worldDrawCalls, 1);
  // 8.3 pixels a unit, 10 units away.
  EXPECT_TRUE(Near(picture.At(Middle().x - 25, Middle().y), kRed));
  // 25 pixels are about 3 units, the midpoint of a line from 0.5 to 5.5, where red and blue are
  // mixed evenly. The wider tolerance allows for the sample not lying exactly there.
  EXPECT_TRUE(Near(picture.At(Middle().x + 25, Middle().y), {0.5f, 0, 0.5f, 1}, 0.05f));
}

TEST_F(DrawingTest, AnOpaqueMaterialReplacesWhatLiesBehindAndWhatFollowsBlendsAgain) {
  WriteContent("Shaders/Half.frag", "void main() { fragColor = vec4(0.5, 0.0, 0.0, 0.5); }\n");
  WriteContent("Materials/Half.mat", R"({"shader": "Shaders/Half"})");
  WriteContent("Materials/HalfOpaque.mat", R"({"shader": "Shaders/Half", "opaque": true})");
  WriteContent("Materials/Unsure.mat", R"({"shader": "Shaders/Half", "opaque": 1})");
  // The flag must be a JSON boolean: the number 1 is refused when the material is loaded, not
  // taken as true.
  EXPECT_THROW(Resources::Load<Material>("Materials/Unsure"), ContentError);
  AddCamera(R"("background": "#0000ff")");
  // The Ground layer puts both of these before the small green square. Drawn after it, the opaque
  // one would wipe the green out.
  AddSquare({-2, 0, 0}, 3, R"("material": "Materials/HalfOpaque", "sortingLayer": "Ground")");
  AddSquare({2, 0, 0}, 2, R"("material": "Materials/Half", "sortingLayer": "Ground")");
  // Over the opaque one's middle, after it.
  AddSquare({-2, 0, 0}, 1, R"("color": "#00ff0080")");
  const Picture picture = Capture();
  const int opaque = Middle().x - 17, blended = Middle().x + 17;
  // The shader gives colour already multiplied by alpha, and the picture holds it divided again:
  // 0.5 / 0.5 is full red at alpha 0.5, with no blue left. In the middle, half green over that
  // makes 0.25 red and 0.5 green at alpha 0.75, which divides to 1/3 and 2/3. The sample 8 pixels
  // off avoids the green square, which reaches about 4.
  EXPECT_TRUE(Near(picture.At(opaque, Middle().y + 8), {1, 0, 0, 0.5f}));
  // With blending, half of the opaque blue shows through: 0.5 red, 0.5 blue, and alpha 0.5 + 0.5 =
  // 1.
  EXPECT_TRUE(Near(picture.At(blended, Middle().y), {0.5f, 0, 0.5f, 1}));
  // Half green over a quarter of red.
  EXPECT_TRUE(Near(picture.At(opaque, Middle().y), {1 / 3.f, 2 / 3.f, 0, 0.75f}));
}

TEST_F(DrawingTest, ADissolveBurnsAwayItsShareOfThePictureWithAHotRim) {
  // A picture, since the dissolve goes by cells of the picture.
  WriteContent("Test/White.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" )"
               R"(data-pixels-per-unit="6"><rect width="64" height="64" fill="#fff"/></svg>)");
  AddCamera(R"("background": "#0000ff")");
  // At 6 pixels a unit the 64 pixel drawing is about 10.7 units wide, some 88 pixels on screen, so
  // the 64 pixel window below stays inside it.
  const Ref<SceneObject> square =
      Build(R"({"components": {"SpriteRenderer": {"sprite": "Test/White", "color": "#808080"}}})");
  for (const float dissolve : {0.f, 0.3f, 0.7f, 1.f}) {
    square->GetComponent<Renderer>()->SetFloat(kDissolveProperty, dissolve);
    const Picture picture = Capture();
    int gone = 0, glowing = 0, seen = 0;
    // The middle of the square, well inside its edges.
    for (int y = Middle().y - 32; y < Middle().y + 32; ++y) {
      for (int x = Middle().x - 32; x < Middle().x + 32; ++x) {
        const Color color = picture.At(x, y);
        ++seen;
        if (Near(color, kBlue)) ++gone;
        // The grey square has equal red and blue and the background has no red, so red well above
        // blue can come from the rim alone.
        if (color.r > color.b + 0.2f) ++glowing;
      }
    }
    EXPECT_NEAR(float(gone) / seen, dissolve, 0.08f) << dissolve;
    // Only what is about to burn away glows, and not much of it.
    if (dissolve > 0 && dissolve < 1) {
      // The window holds 4096 pixels, so the rim must take more than 81 and fewer than 819 of
      // them.
      EXPECT_GT(glowing, seen / 50) << dissolve;
      EXPECT_LT(glowing, seen / 5) << dissolve;
    } else {
      EXPECT_EQ(glowing, 0) << dissolve;
    }
  }
}

TEST_F(DrawingTest, AShaderThatDoesNotBuildIsLoggedOnceAndTheRestIsDrawn) {
  WriteContent("Shaders/Broken.frag", "void main() { fragColor = missing; }\n");
  WriteContent("Materials/Broken.mat", R"({"shader": "Shaders/Broken"})");
  AddCamera();
  AddSquare({-2, 0, 0}, 2, R"("material": "Materials/Broken")");
  AddSquare({2, 0, 0}, 2, R"("color": "#ff0000")");
  // Two frames are drawn with the broken shader, so that an error logged per frame would be
  // counted twice below.
  Capture();
  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(Middle().x - 17, Middle().y), kBlack));
  EXPECT_TRUE(Near(picture.At(Middle().x + 17, Middle().y), kRed));
  // The error is expected here and has to be taken, since the fixture fails on any logged error.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DrawingTest, CullsWhatTheCameraCannotSee) {
  AddCamera();
  AddSquare({0, 0, 0}, 1, "");
  AddSquare({0, 0, -20}, 1, "");   // behind the camera
  AddSquare({40, 0, 0}, 1, "");    // beside the view
  AddSquare({0, 0, 2000}, 1, "");  // beyond the far plane
  AddSquare({5.5f, 0, 0}, 1, "");  // at the edge, partly seen
  // At 10 units the view reaches about 5.75 to each side. The last square spans 5 to 6 and so
  // counts as seen, together with the one in the middle: 2 renderers of 2 triangles each.
  const FrameStats stats = Graphics::BuildFrame();
  EXPECT_EQ(stats.visibleRenderers, 2);
  EXPECT_EQ(stats.triangles, 4);
}

TEST_F(DrawingTest, SpritesFromOneAtlasShareOneDrawCall) {
  AddCamera();
  const char* sprites[] = {"Art/Figures/Toad", "Art/Figures/Wolf", "Art/Grounds/BambooDecal1"};
  // Drawing, opacity and additive share all vary from sprite to sprite: alpha runs from 128 to 157
  // and additive alternates between 0 and 0.5. None of these may split the call, nor may the
  // square without a sprite added after them.
  for (int i = 0; i < 30; ++i) {
    Build(fmt::format(R"({{"position": [{}, {}, 0], "components": {{
                         "SpriteRenderer": {{"sprite": "{}", "color": "#ffffff{:02x}", "additive": {}}}}}}})",
                      i % 6 - 3, i / 6 - 2, sprites[i % 3], 128 + i, i % 2 * 0.5));
  }
  AddSquare({0, 0, 1}, 1, R"("sortingLayer": "Ground")");
  const FrameStats stats = Graphics::BuildFrame();
  EXPECT_EQ(stats.visibleRenderers, 31);
  EXPECT_EQ(stats.worldDrawCalls, 1);
}

TEST_F(DrawingTest, ASpriteCardCoversOnlyWhatIsPaintedOnEitherSide) {
  // A small square at the right of a large transparent picture, drawn by a shader that fills every pixel
  // that the card covers.
  WriteContent("Test/Corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                  R"(<rect x="40" y="24" width="16" height="16" fill="#fff"/></svg>)");
  WriteContent("Shaders/Solid.frag", "void main() { fragColor = vec4(1.0); }\n");
  WriteContent("Materials/Solid.mat", R"({"shader": "Shaders/Solid"})");
  AddCamera();
  const Ref<SceneObject> card = Build(R"({"components": {"SpriteRenderer": {
      "sprite": "Test/Corner", "size": [8, 8], "material": "Materials/Solid"}}})");
  // A view 10 units away shows about 11.5 units across; the square is 1 to 3 units right of the middle.
  const int painted = Middle().x + 17, bare = Middle().x - 17;
  for (const bool flipX : {false, true}) {
    card->GetComponent<SpriteRenderer>()->flipX = flipX;
    const Picture picture = Capture();
    // Flipping mirrors the fitted card too, so the filled and the bare sample change places.
    EXPECT_TRUE(Near(picture.At(flipX ? bare : painted, Middle().y), kWhite)) << flipX;
    EXPECT_TRUE(Near(picture.At(flipX ? painted : bare, Middle().y), kBlack)) << flipX;
    // 20 pixels are about 2.4 units. That is within the 8 unit picture but beyond the painted
    // square, which ends 1 unit from the middle, so the card must be cut in height as well.
    EXPECT_TRUE(Near(picture.At(painted, Middle().y + 20), kBlack)) << flipX;
  }
}

TEST_F(DrawingTest, OnlyTheLastEnabledMainCameraDraws) {
  const Ref<SceneObject> first = AddCamera(R"("background": "#ff0000")");
  const Ref<SceneObject> second = AddCamera(R"("background": "#00ff00")");
  AddCamera(R"("background": "#0000ff", "main": false)");
  // The blue camera was added last but is not a main one, so it neither wins here nor steps in
  // once both main cameras are off; the picture is then opaque black.
  EXPECT_TRUE(Near(Capture().At(0, 0), kGreen));
  second->SetActive(false);
  EXPECT_TRUE(Near(Capture().At(0, 0), kRed));
  first->SetActive(false);
  EXPECT_TRUE(Near(Capture().At(0, 0), {0, 0, 0, 1}));
}

}  // namespace
}  // namespace drevomil
