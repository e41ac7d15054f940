/*
 * Lays out small JSON widget trees and compares the resulting rectangles with ones worked out by
 * hand, in screen pixels with y pointing up. The plain cases run on a 1080 x 1920 screen, where
 * the canvas scale is 1 and units equal pixels. Others resize the screen, so that canvas scaling,
 * landscape values and the scaling components have to be worked out again on the same tree. Layout
 * groups are checked through the places they give their children and the length they take
 * themselves.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroups.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsPivotsAndMarginsPlaceTheRectangle) {
  struct Case {
    const char* widget;
    Rect expected;
  };
  // Without a pivot of its own a widget takes the one of its anchor: TopLeft at [10, -20] puts the
  // top left corner at (10, 1900). Four margins run left, top, right, bottom; two are horizontal
  // and vertical. Along a stretched axis the size is added to the parent's length, so -100 on
  // LeftEdge gives 1920 - 100 = 1820, centred from 50 to 1870. A margin alone fills the parent,
  // and no size at all leaves an empty rectangle at the pivot.
  const Case cases[] = {
      {R"({"anchor": "TopLeft", "size": [100, 50], "pos": [10, -20]})", {{10, 1850}, {110, 1900}}},
      {R"({"margin": 20})", {{20, 20}, {1060, 1900}}},
      {R"({"margin": [10, 20, 30, 40]})", {{10, 40}, {1050, 1900}}},
      {R"({"anchor": "TopEdge", "size": [0, 120]})", {{0, 1800}, {1080, 1920}}},
      {R"({"anchor": "LeftEdge", "size": [90, -100]})", {{0, 50}, {90, 1870}}},
      {R"({"size": [200, 100]})", {{440, 910}, {640, 1010}}},
      {R"({"pos": [100, 0]})", {{640, 960}, {640, 960}}},
      {R"({"anchor": "BottomRight", "size": [100, 100], "margin": [10, 20]})", {{970, 20}, {1070, 120}}},
      {R"({"anchor": "TopLeft", "pivot": 0.5, "size": [100, 100]})", {{-50, 1870}, {50, 1970}}},
      {R"({"anchor": "Row", "size": [-80, 200]})", {{40, 860}, {1040, 1060}}},
      {R"({"anchorMin": [0.25, 0], "anchorMax": [0.75, 1]})", {{270, 0}, {810, 1920}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.widget);
    // The case holds just the Widget part, which is wrapped here into a whole object named Box.
    const Ref<SceneObject> canvas =
        Canvas(std::string(R"({"name": "Box", "components": {"Widget": )") + test.widget + "}}");
    ExpectRectNear(ScreenRectOf(canvas->Find("Box")), test.expected);
    Destroy(canvas);
    Step();
  }
}

TEST_F(LayoutTest, ThePivotIsTheObjectsPositionAndMovingTheObjectMovesTheAnchoredPosition) {
  const Ref<SceneObject> canvas =
      Canvas(R"({"name": "Box", "components": {"Widget": {"anchor": "Bottom", "size": 100}}})");
  const Ref<SceneObject> box = canvas->Find("Box");
  // The Bottom anchor brings a pivot at the middle of the lower side, so the position is that
  // point and not the centre of the box.
  EXPECT_EQ(Vector2(box->Position()), Vector2(540, 0));
  box->Translate({0, 300, 0});
  Step();
  // The move made on the object has to show up in the anchored position, or the next layout would
  // put the box back.
  EXPECT_EQ(Widget::Of(*box).AnchoredPosition(), Vector2(0, 300));
  ExpectRectNear(ScreenRectOf(box), {{490, 300}, {590, 400}});
}

TEST_F(LayoutTest, TheCanvasScalesFromItsReferenceSizeToAnyScreen) {
  struct Case {
    Vector2Int screen;
    Vector2 canvasSize;
    float scale;
  };
  // The scale is the smaller of width / 1080 and height / 1920, so the reference area always fits.
  // For 960 x 540 that is min(0.889, 0.28125), and the canvas becomes 960 / 0.28125 = 3413.33
  // units wide and 1920 high.
  const Case cases[] = {
      {{540, 960}, {1080, 1920}, 0.5f},
      {{1080, 2340}, {1080, 2340}, 1},
      {{540, 1170}, {1080, 2340}, 0.5f},
      {{960, 540}, {3413.33f, 1920}, 0.28125f},
  };
  const Ref<SceneObject> canvas =
      Canvas(R"({"name": "Bar", "components": {"Widget": {"anchor": "TopEdge", "size": [0, 120]}}},
    {"name": "Foot", "components": {"Widget": {"anchor": "BottomRight", "size": 100}}})");
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y);
    SetScreen(test.screen);
    // The qualified name is needed because plain Canvas means the fixture's helper inside a test.
    EXPECT_NEAR(canvas->GetComponent<drevomil::Canvas>()->ScaleFactor(), test.scale, 1e-4f);
    EXPECT_NEAR(Widget::Of(*canvas).Size().x, test.canvasSize.x, 0.01f);
    EXPECT_NEAR(Widget::Of(*canvas).Size().y, test.canvasSize.y, 0.01f);
    const Vector2 screen(test.screen);
    ExpectRectNear(ScreenRectOf(canvas->Find("Bar")), {{0, screen.y - 120 * test.scale}, screen}, 0.05f);
    ExpectRectNear(ScreenRectOf(canvas->Find("Foot")),
                   {{screen.x - 100 * test.scale, 0}, {screen.x, 100 * test.scale}}, 0.05f);
  }
}

TEST_F(LayoutTest, MatchingTheWidthOrTheHeightOfTheReference) {
  // A match of 0 follows the width, 540 / 1080, and 1 follows the height, 1170 / 1920. The scale
  // has to answer to the changed field at once, as no step runs in between.
  const Ref<SceneObject> canvas = Canvas("", R"({"match": 0})");
  SetScreen({540, 1170});
  EXPECT_FLOAT_EQ(canvas->GetComponent<drevomil::Canvas>()->ScaleFactor(), 0.5f);
  canvas->GetComponent<drevomil::Canvas>()->match = 1;
  EXPECT_FLOAT_EQ(canvas->GetComponent<drevomil::Canvas>()->ScaleFactor(), 1170 / 1920.f);
}

TEST_F(LayoutTest, LandscapeValuesTakeOverOnAWideScreenAndGiveWayAgain) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Box", "components": {"Widget": {
      "anchor": "Bottom", "size": [300, 100],
      "landscape": {"anchor": "Right", "size": [200, 400], "scale": 2}}}})");
  const Ref<SceneObject> box = canvas->Find("Box");
  ExpectRectNear(ScreenRectOf(box), {{390, 0}, {690, 100}});
  SetScreen({1920, 1080});
  // The canvas is 3413 x 1920 units at a scale of 0.5625; the box hangs by its right side.
  EXPECT_FLOAT_EQ(box->LocalScale().x, 2);
  const Rect wide = ScreenRectOf(box);
  EXPECT_NEAR(wide.max.x, 1920, 0.05f);
  EXPECT_NEAR(wide.Size().x, 200 * 2 * 0.5625f, 0.05f);
  EXPECT_NEAR(wide.Center().y, 540, 0.05f);
  // The portrait values must have survived the landscape ones, so turning back gives exactly the
  // first rectangle.
  SetScreen({1080, 1920});
  EXPECT_FLOAT_EQ(box->LocalScale().x, 1);
  ExpectRectNear(ScreenRectOf(box), {{390, 0}, {690, 100}});
}

TEST_F(LayoutTest, AColumnStacksItsActiveChildrenFromTheTopAndFitsTheirLength) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "List", "components": {
      "Widget": {"anchor": "TopEdge", "size": [-80, 0]},
      "ColumnLayout": {"spacing": 10, "padding": [20, 30], "fit": true}},
    "children": [
      {"name": "A", "components": {"Widget": {"size": [200, 100]}}},
      {"name": "Hidden", "active": false, "components": {"Widget": {"size": [200, 500]}}},
      {"name": "B", "components": {"Widget": {"size": [300, 50], "pivot": 0}}},
      {"name": "Loose", "components": {"Widget": {"size": 10}, "IgnoreLayout": {}}}]})");
  // The fitted height is 30 + 100 + 10 + 50 + 30 = 220. The inactive child and the one with
  // IgnoreLayout add neither length nor spacing.
  ExpectRectNear(ScreenRectOf(canvas->Find("List")), {{40, 1920 - 220}, {1040, 1920}});
  // Gathered at the top, centred across; padding 20 left and right, 30 above and below.
  ExpectRectNear(ScreenRectOf(canvas->Find("List/A")), {{440, 1790}, {640, 1890}});
  // Starts 10 below A, at 1790 - 10 = 1780. Its pivot of 0 does not shift it, because the column
  // places the rectangle and not the pivot.
  ExpectRectNear(ScreenRectOf(canvas->Find("List/B")), {{390, 1730}, {690, 1780}});
  // Left to its own anchor, it sits in the middle of the fitted list: (1700 + 1920) / 2 = 1810.
  ExpectRectNear(ScreenRectOf(canvas->Find("List/Loose")), {{535, 1805}, {545, 1815}});
}

TEST_F(LayoutTest, ARowStretchesAcrossAndAlignsAlong) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Bar", "components": {
      "Widget": {"anchor": "BottomEdge", "size": [0, 200]},
      "RowLayout": {"spacing": 20, "stretch": true, "align": "Right", "padding": 10}},
    "children": [
      {"name": "A", "components": {"Widget": {"size": [100, 10]}}},
      {"name": "B", "components": {"Widget": {"size": [200, 10]}}}]})");
  // Placed from the right: B ends at 1080 - 10 = 1070 and starts at 870, then 20 of spacing, then
  // A from 850 to 750. Stretching replaces the given height of 10 with 200 - 2 * 10 = 180.
  ExpectRectNear(ScreenRectOf(canvas->Find("Bar/A")), {{750, 10}, {850, 190}});
  ExpectRectNear(ScreenRectOf(canvas->Find("Bar/B")), {{870, 10}, {1070, 190}});
}

TEST_F(LayoutTest, AGridFillsRowsWithAsManyCellsAsFit) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Grid", "components": {
      "Widget": {"anchor": "TopLeft", "size": [1000, 0]},
      "GridLayout": {"cellSize": [300, 200], "spacing": [20, 40], "align": "TopLeft", "fit": true}},
    "children": [{"name": "C0"}, {"name": "C1"}, {"name": "C2"}, {"name": "C3"}]})");
  // (1000 + 20) / (300 + 20) gives three to a row.
  EXPECT_FLOAT_EQ(Widget::Of(*canvas->Find("Grid")).Size().y, 440);
  // The third cell starts at 2 * (300 + 20) = 640. The fourth wraps to a second row, whose top is
  // 1920 - 200 - 40 = 1680; two rows make the fitted height 2 * 200 + 40 = 440.
  ExpectRectNear(ScreenRectOf(canvas->Find("Grid/C2")), {{640, 1720}, {940, 1920}});
  ExpectRectNear(ScreenRectOf(canvas->Find("Grid/C3")), {{0, 1480}, {300, 1680}});
}

TEST_F(LayoutTest, ScalersKeepAFixedFrameUsableInLandscape) {
  const Ref<SceneObject> canvas = Canvas(R"(
    {"name": "Frame", "components": {"Widget": {"size": [960, 1040]}, "FitToParent": {"margin": 20}}},
    {"name": "Screen", "components": {"LandscapeZoom": {}},
     "children": [{"name": "Corner", "components": {"Widget": {"anchor": "TopLeft", "size": 100}}}]})");
  // The width would allow (1080 - 2 * 20) / 960 = 1.08, but the frame is not enlarged in portrait.
  EXPECT_FLOAT_EQ(canvas->Find("Frame")->LocalScale().x, 1);
  EXPECT_EQ(Widget::Of(*canvas->Find("Screen")).Size(), Vector2(1080, 1920));

  SetScreen({1920, 1080});
  // The height would allow (1920 - 2 * 20) / 1040 = 1.81 here, so the expected 1.6 is a limit and
  // not the room that is left.
  EXPECT_FLOAT_EQ(canvas->Find("Frame")->LocalScale().x, 1.6f);
  // The zoomed object is laid out smaller by the factor it is magnified by, 1920 / 1.6 = 1200
  // high, so it still covers the canvas exactly. The corner's 100 units then show as 100 * 1.6 *
  // 0.5625 = 90 pixels.
  EXPECT_NEAR(Widget::Of(*canvas->Find("Screen")).Size().x, 3413.33f / 1.6f, 0.01f);
  EXPECT_NEAR(Widget::Of(*canvas->Find("Screen")).Size().y, 1200, 0.01f);
  // Magnified with its parent, the corner still sits in the screen's corner.
  ExpectRectNear(ScreenRectOf(canvas->Find("Screen/Corner")), {{0, 1080 - 90}, {90, 1080}}, 0.05f);
}

}  // namespace
}  // namespace drevomil
