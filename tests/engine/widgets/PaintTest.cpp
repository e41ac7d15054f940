/*
 * Builds canvases from JSON and inspects the batches that Widgets::Paint returns, without drawing
 * them. A batch carries vertices and indices in screen pixels together with its texture, material,
 * clip and property values, or else names a renderer to be drawn at that point. The order of the
 * batches is the order of painting, so the tests check both how shapes are merged and that merging
 * does not change what covers what. Small SVG, shader and material files are written at launch for
 * the tests to load.
 */
#include <fmt/format.h>

#include <set>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/GlyphAtlas.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

/// Stands for a particle system or sprite under a canvas.
class StubRenderer : public Renderer {
 public:
  static void Describe(Schema&) {}
  Bounds WorldBounds() const override { return {}; }

 private:
  // Empty, because the tests look at the batch that names the renderer and never run its drawing.
  void Draw(Brush&) const override {}
};

/// What the canvases hand to the overlay, looked at without drawing it.
class PaintTest : public WidgetTest {
 protected:
  void OnLaunch() override {
    WidgetTest::OnLaunch();
    // The borders run left, bottom, right, top, unlike a widget's margins. Four different widths
    // make a mix-up of sides visible in the sliced positions.
    WriteContent(
        "Frames/Test.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-border="10 20 30 40"></svg>)");
    WriteContent("Shaders/Test.frag", "void main() {}");
    // Gives a test a paint that differs from the plain one, which keeps its image out of a plain
    // batch.
    WriteContent("Materials/Test.mat", R"({"shader": "Shaders/Test"})");
  }

  static Rect Extent(const PaintBatch& batch) {
    // Starts inside out, so the first vertex sets both corners. A batch without vertices, such as
    // a renderer's, would return this inverted box.
    Rect box{Vector2(1e9f), Vector2(-1e9f)};
    for (const OverlayVertex& vertex : batch.vertices) {
      box.min = glm::min(box.min, vertex.position);
      box.max = glm::max(box.max, vertex.position);
    }
    return box;
  }
};

TEST_F(PaintTest, APlainImageIsOneQuadInItsRectangleFadedByItsGroup) {
  Canvas(R"({"name": "Group", "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
    {"name": "Box", "components": {"Widget": {"size": [200, 100]}, "Image": {"color": "#ff0000"}}}]})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].vertices.size(), 4u);
  EXPECT_EQ(batches[0].indices.size(), 6u);
  EXPECT_FALSE(batches[0].texture);
  ExpectRectNear(Extent(batches[0]), {{440, 910}, {640, 1010}});
  // The group's alpha is multiplied into the vertex colour, so a faded image needs no separate
  // paint.
  EXPECT_EQ(batches[0].vertices[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(PaintTest, LaterSiblingsCoverEarlierOnesAndANestedCanvasLiftsItsPart) {
  Canvas(R"(
    {"name": "Lifted", "components": {"Canvas": {"sortOrder": 1}}, "children": [
      {"components": {"Widget": {"size": 10}, "Image": {"color": "#0000ff"}}}]},
    {"components": {"Widget": {"size": 10}, "Image": {"color": "#ff0000"}}},
    {"components": {"Widget": {"size": 10}, "Image": {"color": "#00ff00", "material": "Materials/Test"}}})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 3u);
  // The nested canvas comes first among the siblings, yet its blue image is painted last because
  // of its sort order. The red and green ones keep their order.
  EXPECT_EQ(batches[0].vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(batches[1].material);
  // A material learns where the canvas lies, so that it can take values in canvas units.
  EXPECT_EQ(batches[1].values.GetVector(Painter::kCanvasProperty), Vector4(1, 540, 960, 0));
  EXPECT_EQ(batches[2].vertices[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(PaintTest, RenderersUnderACanvasAreDrawnInTheirPlaceFadedAndClipped) {
  const Ref<SceneObject> canvas = Canvas(R"(
    {"components": {"Widget": {"size": 10}, "Image": {}}},
    {"name": "Window", "components": {"Widget": {"size": 100}, "Mask": {}, "CanvasGroup": {"alpha": 0.5}},
     "children": [{"name": "Sparks"}]},
    {"components": {"Widget": {"size": 10}, "Image": {}}})");
  const Ref<StubRenderer> sparks = canvas->Find("Window/Sparks")->AddComponent<StubRenderer>();
  const std::vector<PaintBatch> batches = Widgets::Paint();
  // Both images have the same paint, but the renderer between them keeps them in separate batches,
  // or it would end up over or under both.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[1].renderer, sparks.Get());
  // A renderer's batch has no vertex colours to fade, so the group's alpha travels beside it.
  EXPECT_FLOAT_EQ(batches[1].alpha, 0.5f);
  ASSERT_TRUE(batches[1].clip);
  ExpectRectNear(*batches[1].clip, {{490, 910}, {590, 1010}});
  sparks->SetEnabled(false);
  // With the renderer disabled nothing stands between the two images, and they merge into one
  // batch.
  EXPECT_EQ(Widgets::Paint().size(), 1u);
}

TEST_F(PaintTest, PicturesWithTheSamePaintShareABatch) {
  Canvas(R"({"components": {"Widget": {"size": 10}, "Image": {}}},
            {"components": {"Widget": {"size": 10, "pos": [50, 0]}, "Image": {"color": "jade"}}})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 1u);
  // Two quads of four vertices. The colours differ, but colour is stored in the vertices and does
  // not split a batch.
  EXPECT_EQ(batches[0].vertices.size(), 8u);
}

TEST_F(PaintTest, ShapesJoinAnEarlierBatchOfTheirPaintOnlyPastWhatTheyDoNotOverlap) {
  Canvas(R"({"components": {"Widget": {"size": [300, 100], "pos": [-300, 0]}, "Image": {}}, "children": [
              {"name": "Left", "components": {"Text": {"text": "出发"}}}]},
            {"components": {"Widget": {"size": [300, 100], "pos": [300, 0]}, "Image": {}}, "children": [
              {"name": "Right", "components": {"Text": {"text": "升级"}}}]},
            {"name": "Badge", "components": {"Widget": {"size": 40, "pos": [-300, 0]}, "Image": {}}})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  // Both frames, then all the glyphs; the badge lies on the left label, so it must come after it.
  ASSERT_EQ(batches.size(), 3u);
  // The right frame is painted after the left label but does not touch it, so it may move back
  // into the batch of the left frame.
  EXPECT_EQ(batches[0].vertices.size(), 8u);
  EXPECT_TRUE(batches[1].texture);
  // Four characters of four vertices: the right label in turn joins the left one.
  EXPECT_EQ(batches[1].vertices.size(), 16u);
  EXPECT_EQ(batches[2].vertices.size(), 4u);
  // The badge has the paint of the first batch, but joining it would put the badge beneath the
  // left label. Its centre is 540 - 300 = 240, which tells it apart from the frames.
  ExpectRectNear(Extent(batches[2]), {{220, 940}, {260, 980}});
}

TEST_F(PaintTest, AMaskClipsWhatLiesUnderItButNotItsOwnPicture) {
  Canvas(R"({"name": "Window", "components": {"Widget": {"size": 200}, "Mask": {}, "Image": {}}, "children": [
    {"components": {"Widget": {"size": 400}, "Image": {"material": "Materials/Test"}}}]})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 2u);
  // The mask and this image sit on the same object; the clip applies from the children on.
  EXPECT_FALSE(batches[0].clip);
  ASSERT_TRUE(batches[1].clip);
  // The clip is the window's 200 units around the centre, although the child is 400 wide.
  ExpectRectNear(*batches[1].clip, {{440, 860}, {640, 1060}});
}

TEST_F(PaintTest, ASlicedSpriteKeepsItsBordersAtTheirScale) {
  SetScreen({540, 960});
  Canvas(
      R"({"components": {"Widget": {"size": [400, 300]}, "Image": {"sprite": "Frames/Test", "borderScale": 2}}})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 1u);
  // A grid of four by four shared corners. Its nine cells take two triangles each, hence the 9 * 6
  // indices below.
  ASSERT_EQ(batches[0].vertices.size(), 16u);
  std::set<float> xs;
  std::set<float> ys;
  for (const OverlayVertex& vertex : batches[0].vertices) {
    xs.insert(vertex.position.x);
    ys.insert(vertex.position.y);
  }
  // Borders of 10, 20, 30 and 40 drawing pixels, doubled, on a canvas at half scale.
  EXPECT_EQ(xs, (std::set<float>{170, 180, 340, 370}));
  EXPECT_EQ(ys, (std::set<float>{405, 425, 515, 555}));
  EXPECT_EQ(batches[0].indices.size(), 9u * 6);
}

TEST_F(PaintTest, ASpriteMeetsARectangleOfAnotherShapeAsItsFitSays) {
  WriteContent("Icons/Square.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"></svg>)");
  struct Case {
    const char* fit;
    Rect screen;
    Rect points;  // The part of the sprite that is shown, 0..1 from its bottom left.
  };
  // A square sprite meets a rectangle of 200 x 100. Contain shrinks it to 100 x 100 in the middle.
  // Cover would need 200 x 200, so the middle half of its height is shown, from 0.25 to 0.75.
  const Case cases[] = {
      {"Stretch", {{440, 910}, {640, 1010}}, {{0, 0}, {1, 1}}},
      {"Contain", {{490, 910}, {590, 1010}}, {{0, 0}, {1, 1}}},
      {"Cover", {{440, 910}, {640, 1010}}, {{0, 0.25f}, {1, 0.75f}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fit);
    const Ref<SceneObject> canvas = Canvas(fmt::format(
        R"({{"components": {{"Widget": {{"size": [200, 100]}}, "Image": {{"sprite": "Icons/Square", "fit": "{}"}}}}}})",
        test.fit));
    const std::vector<PaintBatch> batches = Widgets::Paint();
    ASSERT_EQ(batches.size(), 1u);
    ExpectRectNear(Extent(batches[0]), test.screen);
    Rect uv{Vector2(1e9f), Vector2(-1e9f)};
    for (const OverlayVertex& vertex : batches[0].vertices) {
      uv.min = glm::min(uv.min, vertex.uv);
      uv.max = glm::max(uv.max, vertex.uv);
    }
    // The raster that the painter chose: as sharp as the picture is shown, in screen pixels.
    const Vector2 shown = test.screen.Size();
    const Vector2 drawn = test.points.Size() * 100.f;
    const float scale = std::max(shown.x, shown.y) / std::max(drawn.x, drawn.y);
    // The region must be asked for at the scale the painter used, since its place in the texture
    // depends on the raster. Cover shows 100 x 50 drawing pixels on 200 x 100, so the scale is 2;
    // for Contain it is 1.
    const SpriteRegion& region = Resources::Load<Sprite>("Icons/Square")->Region(SpriteUse::Overlay, scale);
    const Vector2 a = region.Uv(test.points.min);
    const Vector2 b = region.Uv(test.points.max);
    // The corners are sorted again because texture coordinates may run against the sprite's own
    // axes.
    ExpectRectNear(uv, {glm::min(a, b), glm::max(a, b)}, 1e-4f);
    // The old canvas has to go, or the next case would find its picture among the batches too.
    Destroy(canvas);
    Step();
  }
}

TEST_F(PaintTest, FilledImagesShowOnlyTheirPart) {
  Canvas(R"({"name": "Bar", "components": {"Widget": {"size": [400, 100]}, "Image": {"fillAmount": 0.25}}},
            {"name": "Dial", "components": {"Widget": {"size": 200, "pos": [0, 500]}, "Image": {"fillFrom": "Radial", "fillAmount": 0.25}}})");
  const std::vector<PaintBatch> batches = Widgets::Paint();
  ASSERT_EQ(batches.size(), 1u);
  const std::vector<OverlayVertex>& vertices = batches[0].vertices;
  ASSERT_GT(vertices.size(), 4u);
  Rect bar{Vector2(1e9f), Vector2(-1e9f)};
  Rect dial = bar;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Both images share one batch, so they are told apart by position: the bar is a single quad of
    // four vertices, and what follows belongs to the dial.
    Rect& box = i < 4 ? bar : dial;
    box.min = glm::min(box.min, vertices[i].position);
    box.max = glm::max(box.max, vertices[i].position);
  }
  // A quarter of the 400 units, counted from the left side at 340.
  ExpectRectNear(bar, {{340, 910}, {440, 1010}});
  // A quarter clockwise from the top is the top right quarter.
  ExpectRectNear(dial, {{540, 1460}, {640, 1560}});
}

TEST_F(PaintTest, GlyphsAreRasterisedAtTheScreensOwnPixelSizeOnWholePixels) {
  Canvas(R"({"name": "Label", "components": {"Widget": {"size": [600, 100]},
    "Text": {"text": "仙 途", "fontSize": 60, "outline": 2}}})");
  auto glyphQuads = [] {
    std::vector<Rect> quads;
    for (const PaintBatch& batch : Widgets::Paint()) {
      for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        // Vertices 0 and 2 of a quad are opposite corners, the lower left and the upper right.
        quads.push_back({batch.vertices[i].position, batch.vertices[i + 2].position});
      }
    }
    return quads;
  };
  const std::vector<Rect> large = glyphQuads();
  // The outline is drawn under each of the two characters.
  ASSERT_EQ(large.size(), 4u);
  for (const Rect& quad : large) {
    EXPECT_EQ(quad.min, glm::round(quad.min));
    EXPECT_EQ(quad.max, glm::round(quad.max));
  }
  SetScreen({540, 960});
  const std::vector<Rect> small = glyphQuads();
  ASSERT_EQ(small.size(), 4u);
  // Rounding to whole pixels keeps the ratio from being exactly a half, hence the wide tolerance.
  EXPECT_NEAR(small[2].Size().y / large[2].Size().y, 0.5f, 0.1f);
  EXPECT_LT(small[2].Size().x, large[2].Size().x * 0.6f);
}

TEST_F(PaintTest, GlyphsOfManyWindowSizesDoNotPileUp) {
  Canvas(R"({"name": "Label", "components": {"Widget": {"size": [1000, 1000]},
    "Text": {"text": "天地玄黄宇宙洪荒", "fontSize": 240}}})");
  int most = 0;
  // Runs through 67 window heights, from 1920 down to 600. Eight different characters at a new
  // pixel size in each round keep asking the atlas for fresh glyphs.
  for (int height = 1920; height >= 600; height -= 20) {
    SetScreen({height * 9 / 16, height});
    EXPECT_FALSE(Widgets::Paint().empty());
    // The peak is recorded in each round, as trimming lowers the count again and the last value
    // alone would hide it.
    most = std::max(most, GlyphAtlas::PageCount());
  }
  EXPECT_EQ(most, 9) << "the pages were filled and then trimmed";
  // Fewer pages at the end than at the peak show that those of past sizes were given up.
  EXPECT_LT(GlyphAtlas::PageCount(), most);
}

}  // namespace
}  // namespace drevomil
