#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"
#include "support/engine/Finger.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

/// Widgets drawn by the real renderer, on a canvas whose units are the screen's pixels.
class PixelTest : public GraphicsTest {
 protected:
  void OnLaunch() override {
    GraphicsTest::OnLaunch();
    // A frame of red ten pixels wide round a green middle, to be sliced.
    WriteContent("Frames/Framed.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-border="10">
                      <rect width="30" height="30" fill="#ff0000"/>
                      <rect x="10" y="10" width="10" height="10" fill="#00ff00"/></svg>)");
    WriteContent("Frames/White.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-border="10">
                      <rect width="30" height="30" fill="#ffffff"/></svg>)");
    // Red on the left half, green on the right.
    WriteContent("Icons/Halves.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
                      <rect width="20" height="40" fill="#ff0000"/>
                      <rect x="20" width="20" height="40" fill="#00ff00"/></svg>)");
    WriteContent(
        "Shaders/Tinted.frag",
        "uniform vec4 _Tint;\nvoid main() { fragColor = Shade(vec4(_Tint.rgb * vColor.a, vColor.a)); }\n");
    WriteContent("Materials/Tinted.mat", R"({"shader": "Shaders/Tinted", "values": {"_Tint": "#ff0000"}})");
  }

  /// A canvas of the screen's size holding the given children.
  Ref<SceneObject> Canvas(const std::string& children, const std::string& canvas = "") {
    const std::string fields =
        canvas.empty() ? fmt::format(R"("referenceSize": [{}, {}])", kScreen.x, kScreen.y) : canvas;
    return Build(R"({"components": {"Canvas": {)" + fields + R"(}}, "children": [)" + children + "]}");
  }

  /// A widget that covers pixels x..x+width and y..y+height of its parent, from the bottom left.
  static std::string Box(int x, int y, int width, int height, const std::string& components,
                         const std::string& children = "") {
    return fmt::format(
        R"({{"name": "Box", "components": {{"Widget": {{"anchor": "BottomLeft", "pos": [{}, {}], "size": [{}, {}]}}, {}}},
             "children": [{}]}})",
        x, y, width, height, components, children);
  }
};

TEST_F(PixelTest, APlainImageCoversExactlyItsPixelsInItsColour) {
  Canvas(Box(20, 30, 40, 20, R"("Image": {"color": "#00ff00"})") + "," +
         Box(70, 10, 10, 10, R"("Image": {"color": "#ff000080"})"));
  const Picture picture = Capture();
  for (const Vector2Int& inside : {Vector2Int(20, 30), Vector2Int(59, 49), Vector2Int(40, 40)}) {
    EXPECT_TRUE(Near(picture.At(inside.x, inside.y), kGreen)) << inside.x << ", " << inside.y;
  }
  for (const Vector2Int& outside :
       {Vector2Int(19, 40), Vector2Int(60, 40), Vector2Int(40, 29), Vector2Int(40, 50)}) {
    EXPECT_TRUE(Near(picture.At(outside.x, outside.y), kBlack)) << outside.x << ", " << outside.y;
  }
  // Translucent colour blends over what lies beneath.
  EXPECT_TRUE(Near(picture.At(75, 15), {0.5f, 0, 0, 1}));
}

TEST_F(PixelTest, ASlicedImageKeepsItsBordersAndShowsNoSeamsAtItsJoins) {
  Canvas(Box(8, 18, 80, 60, R"("Image": {"sprite": "Frames/Framed"})"));
  // On a canvas of 0.384 pixels a unit, so that the joins fall between pixels.
  Canvas(Box(20, 0, 200, 40, R"("Image": {"sprite": "Frames/White", "color": "#ffffff80"})"),
         R"("referenceSize": [250, 250])");
  const Picture picture = Capture();
  // The border is ten pixels wide on every side however far the middle stretches.
  for (const Vector2Int& border :
       {Vector2Int(10, 48), Vector2Int(85, 48), Vector2Int(48, 20), Vector2Int(48, 75), Vector2Int(9, 19)}) {
    EXPECT_TRUE(Near(picture.At(border.x, border.y), kRed)) << border.x << ", " << border.y;
  }
  for (const Vector2Int& middle :
       {Vector2Int(23, 48), Vector2Int(72, 48), Vector2Int(48, 33), Vector2Int(48, 62)}) {
    EXPECT_TRUE(Near(picture.At(middle.x, middle.y), kGreen)) << middle.x << ", " << middle.y;
  }
  // A translucent frame shows a join that is drawn twice, or missed, as a line of another shade.
  for (int y = 0; y < 15; ++y) {
    for (int x = 8; x < 84; ++x) {
      ASSERT_TRUE(Near(picture.At(x, y), {0.5f, 0.5f, 0.5f, 1})) << x << ", " << y;
    }
  }
}

TEST_F(PixelTest, AStraightFillShowsItsPartOfTheSpriteUnsquashed) {
  struct Case {
    const char* from;
    Vector2Int shown;
    Vector2Int hidden;
    Color seen;
  };
  // The box covers 28..68 both ways; the sprite is red on its left half and green on its right.
  const Case cases[] = {
      {"Left", {30, 48}, {58, 48}, kRed},
      {"Right", {66, 48}, {38, 48}, kGreen},
      {"Bottom", {38, 30}, {38, 66}, kRed},
      {"Top", {58, 66}, {58, 30}, kGreen},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.from);
    const Ref<SceneObject> canvas = Canvas(
        Box(28, 28, 40, 40,
            fmt::format(R"("Image": {{"sprite": "Icons/Halves", "fillAmount": 0.5, "fillFrom": "{}"}})",
                        test.from)));
    const Picture picture = Capture();
    EXPECT_TRUE(Near(picture.At(test.shown.x, test.shown.y), test.seen));
    EXPECT_TRUE(Near(picture.At(test.hidden.x, test.hidden.y), kBlack));
    Destroy(canvas);
    Step();
  }
}

TEST_F(PixelTest, ARadialFillGoesClockwiseFromTheTop) {
  struct Case {
    float amount;
    std::vector<Vector2Int> shown;
    std::vector<Vector2Int> hidden;
  };
  // Points about the centre (48, 48) of a box 64 across.
  const Case cases[] = {
      {0.25f, {{58, 70}, {70, 58}}, {{38, 70}, {70, 38}, {38, 38}}},
      {0.6f, {{70, 38}, {45, 24}, {58, 70}}, {{26, 45}, {38, 70}}},
      {0.99f, {{58, 70}, {26, 58}, {40, 75}}, {}},
      {0, {}, {{58, 70}, {48, 48}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.amount);
    const Ref<SceneObject> canvas = Canvas(Box(
        16, 16, 64, 64, fmt::format(R"("Image": {{"fillFrom": "Radial", "fillAmount": {}}})", test.amount)));
    const Picture picture = Capture();
    for (const Vector2Int& point : test.shown) {
      EXPECT_TRUE(Near(picture.At(point.x, point.y), kWhite)) << point.x << ", " << point.y;
    }
    for (const Vector2Int& point : test.hidden) {
      EXPECT_TRUE(Near(picture.At(point.x, point.y), kBlack)) << point.x << ", " << point.y;
    }
    Destroy(canvas);
    Step();
  }
}

TEST_F(PixelTest, MasksLeaveEveryPixelOutsideThemUntouched) {
  // An outer mask over 20..70 and an inner one over 40..90 across, so only 40..70 of the cover shows.
  Canvas(Box(20, 20, 50, 50, R"("Mask": {})",
             Box(20, 0, 50, 50, R"("Mask": {})",
                 R"({"components": {"Widget": {"size": [400, 400]}, "Image": {"color": "#0000ff"}}})")));
  const Picture picture = Capture();
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      const bool inside = x >= 40 && x < 70 && y >= 20 && y < 70;
      ASSERT_TRUE(Near(picture.At(x, y), inside ? kBlue : kBlack)) << x << ", " << y;
    }
  }
}

TEST_F(PixelTest, TheGreyMaterialDrainsTheColourButKeepsTheShape) {
  Canvas(Box(10, 10, 30, 30, R"("Image": {"color": "#ff0000", "material": "UIPrefab/UIGray"})") + "," +
         Box(50, 10, 30, 30, R"("Image": {"sprite": "Icons/Halves", "material": "UIPrefab/UIGray"})"));
  const Picture picture = Capture();
  const float red = 0.299f * 0.9f;
  const float green = 0.587f * 0.9f;
  EXPECT_TRUE(Near(picture.At(25, 25), {red, red, red, 1}));
  EXPECT_TRUE(Near(picture.At(55, 25), {red, red, red, 1}));
  EXPECT_TRUE(Near(picture.At(75, 25), {green, green, green, 1}));
  EXPECT_TRUE(Near(picture.At(45, 25), kBlack));
  EXPECT_TRUE(Near(picture.At(55, 45), kBlack));
}

TEST_F(PixelTest, TheSpotlightCutsItsHoleInCanvasUnitsOnAnyCanvasScale) {
  struct Case {
    const char* canvas;
    Vector2 center;  // In canvas units from its centre.
    float radius;
  };
  // Both put the hole at screen point (58, 48) with a radius of 20 pixels.
  const Case cases[] = {
      {R"("referenceSize": [96, 96])", {10, 0}, 20},
      {R"("referenceSize": [192, 192])", {20, 0}, 40},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.canvas);
    const Ref<SceneObject> canvas = Canvas(
        R"({"name": "Ground", "components": {"Image": {"color": "#ffffff"}}},
           {"name": "Cover", "components": {"Image": {"color": "#000000cc", "material": "UI/Materials/Spotlight"}}})",
        test.canvas);
    PropertyBlock& values = canvas->Find("Cover")->GetComponent<Image>()->properties;
    values.SetVector("_Center", {test.center, 0, 0});
    values.SetFloat("_Silder", test.radius);
    const Picture picture = Capture();
    for (const Vector2Int& hole : {Vector2Int(58, 48), Vector2Int(58, 64), Vector2Int(42, 48)}) {
      EXPECT_TRUE(Near(picture.At(hole.x, hole.y), kWhite)) << hole.x << ", " << hole.y;
    }
    for (const Vector2Int& covered : {Vector2Int(58, 72), Vector2Int(90, 48), Vector2Int(10, 10)}) {
      EXPECT_TRUE(Near(picture.At(covered.x, covered.y), {0.2f, 0.2f, 0.2f, 1}))
          << covered.x << ", " << covered.y;
    }
    Destroy(canvas);
    Step();
  }
}

TEST_F(PixelTest, ARendererUnderACanvasKnowsWhereTheCanvasIs) {
  // The same hole as an image's, at screen point (58, 48) with a radius of 20 pixels, on a canvas at half
  // scale: only the canvas's place turns the renderer's canvas units into screen points.
  Canvas(R"({"name": "Ground", "components": {"Image": {"color": "#ffffff"}}},
            {"name": "Cover", "scale": [192, 192, 1], "components": {"MeshRenderer": {"mesh": "Meshes/Quad",
               "material": "UI/Materials/Spotlight", "color": "#000000cc"}}})",
         R"("referenceSize": [192, 192])");
  PropertyBlock hole;
  hole.SetVector("_Center", {20, 0, 0, 0});
  hole.SetFloat("_Silder", 40);
  FindWidget("Cover")->GetComponent<Renderer>()->SetProperties(hole);
  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(58, 48), kWhite));
  EXPECT_TRUE(Near(picture.At(10, 10), {0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(PixelTest, ARendererUnderACanvasIsDrawnInItsPlaceWithItsOwnValuesFadedAndClipped) {
  // Over a white ground, under a black bar; its group halves it and a mask cuts its right side off.
  Canvas(Box(0, 0, 96, 96, R"("Image": {"color": "#ffffff"})") + "," +
         Box(0, 0, 60, 96, R"("Mask": {}, "CanvasGroup": {"alpha": 0.5})",
             R"({"name": "Plain", "position": [30, 30, 0], "scale": [20, 20, 1],
              "components": {"MeshRenderer": {"mesh": "Meshes/Quad", "material": "Materials/Tinted"}}},
             {"name": "Tinted", "position": [60, 70, 0], "scale": [20, 20, 1],
              "components": {"MeshRenderer": {"mesh": "Meshes/Quad", "material": "Materials/Tinted"}}})") +
         "," + Box(0, 28, 96, 4, R"("Image": {"color": "#000000"})"));
  PropertyBlock blue;
  blue.SetColor("_Tint", kBlue);
  FindWidget("Tinted")->GetComponent<Renderer>()->SetProperties(blue);
  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(25, 35), {1, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Near(picture.At(55, 70), {0.5f, 0.5f, 1, 1}));
  // The mask ends at 60; the bar above it covers the renderer.
  EXPECT_TRUE(Near(picture.At(65, 70), kWhite));
  EXPECT_TRUE(Near(picture.At(30, 30), kBlack));
  EXPECT_TRUE(Near(picture.At(30, 50), kWhite));
}

TEST_F(PixelTest, TextIsDrawnWhereItsCharactersAreAndNowhereElse) {
  Canvas(Box(8, 28, 80, 40, R"("Text": {"text": "<color=#ff0000>田</color>田", "fontSize": 36})"));
  const Ref<Text> text = FindWidget("Box")->GetComponent<Text>();
  const Picture picture = Capture();
  std::vector<Rect> boxes;
  for (const Rect& rect : text->CharacterRects()) {
    const Vector3 min = text->Object().TransformPoint(Vector3(rect.min, 0));
    const Vector3 max = text->Object().TransformPoint(Vector3(rect.max, 0));
    boxes.push_back({Vector2(min) - Vector2(1), Vector2(max) + Vector2(1)});
  }
  ASSERT_EQ(boxes.size(), 2u);
  std::array<int, 2> lit{};
  std::array<float, 2> brightest{};
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      const Color seen = picture.At(x, y);
      if (seen.r + seen.g + seen.b < 0.05f) continue;
      const Vector2 center(x + 0.5f, y + 0.5f);
      const int character = boxes[0].Contains(center) ? 0 : boxes[1].Contains(center) ? 1 : -1;
      ASSERT_GE(character, 0) << "a lit pixel outside the characters at " << x << ", " << y;
      ++lit[character];
      brightest[character] = std::max(brightest[character], seen.r);
      const Color expected = character == 0 ? Color{seen.r, 0, 0, 1} : Color{seen.r, seen.r, seen.r, 1};
      EXPECT_TRUE(Near(seen, expected)) << x << ", " << y;
    }
  }
  // Strokes of several pixels, and some of them fully covered: the glyphs stand on whole pixels.
  for (int character : {0, 1}) {
    EXPECT_GT(lit[character], 100) << character;
    EXPECT_GT(brightest[character], 0.97f) << character;
  }
}

TEST_F(PixelTest, LaterSiblingsCoverEarlierOnesAndCanvasesGoByTheirSortOrder) {
  // Built first, but sorted above the canvas that follows.
  Canvas(Box(70, 10, 20, 20, R"("Image": {"color": "#ffff00"})"),
         R"("referenceSize": [96, 96], "sortOrder": 1)");
  Canvas(Box(0, 0, 96, 96, R"("Canvas": {"sortOrder": 2})",
             Box(10, 60, 20, 20, R"("Image": {"color": "#0000ff"})")) +
         "," + Box(10, 10, 60, 70, R"("Image": {"color": "#ff0000"})") + "," +
         Box(40, 10, 40, 20, R"("Image": {"color": "#00ff00"})"));
  const Picture picture = Capture();
  EXPECT_TRUE(Near(picture.At(20, 70), kBlue));
  EXPECT_TRUE(Near(picture.At(20, 40), kRed));
  EXPECT_TRUE(Near(picture.At(50, 20), kGreen));
  EXPECT_TRUE(Near(picture.At(75, 20), {1, 1, 0, 1}));
}

}  // namespace
}  // namespace drevomil
