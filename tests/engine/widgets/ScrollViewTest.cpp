/*
 * Runs finger drags, flings, wheel notches and direct calls against one vertical list and checks
 * how far its content has moved. The fixture builds the list from a template and asks a virtual
 * method for the movement mode, so a derived fixture runs the same list with other end behaviour.
 * Dragging up increases the offset, from 0 at the top to 1400 at the bottom. Gliding and springing
 * back take time, so tests advance the clock before reading where the content rests.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/window/Input.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

/// A list of twenty rows of 100 in a viewport of 600, so that 1,400 lie out of view.
class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    std::string rows;
    for (int i = 0; i < 20; ++i) {
      rows += fmt::format(
          R"({}{{"name": "Row{}", "components": {{"Widget": {{"size": [400, 100]}}, "Button": {{}}}}}})",
          i ? "," : "", i);
    }
    // Spacing and padding are zeroed so that the content is exactly 2000 high; the offsets
    // expected below depend on it.
    const Ref<SceneObject> canvas = Canvas(R"({"name": "List", "template": "UI/Common/ScrollVertical",
        "components": {"Widget": {"size": [600, 600]}, "ScrollView": {"movement": ")" +
                                           std::string(Movement()) + R"("}},
        "overrides": {"Viewport/Content": {"components": {"ColumnLayout": {"spacing": 0, "padding": 0}}, "children": [)" +
                                           rows + "]}}}");
    scroll = canvas->Find("List")->GetComponent<ScrollView>();
  }
  // Called from SetUp, not from a constructor, so an override in a derived fixture takes effect.
  virtual const char* Movement() const { return "Elastic"; }

  // Negative while the content is pulled below its top.
  float Offset() { return scroll->content->AnchoredPosition().y; }

  Ref<ScrollView> scroll;
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAndGlidesOnAfterAFling) {
  EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0, 1));
  finger.Press({540, 800});
  for (int i = 1; i <= 10; ++i) finger.MoveTo({540, 800 + 30.f * i});
  // The drag begins with the first move past the threshold, and the content follows from there.
  ASSERT_LT(PointerRouter::DragThreshold(), 30);
  // Ten moves of 30 make 300, but the first only begins the drag, which leaves 9 * 30 = 270.
  EXPECT_NEAR(Offset(), 270, 0.01f);
  finger.Release();
  const float released = Offset();
  Advance(0.3f);
  EXPECT_GT(Offset(), released + 100);
  Advance(3);
  const float settled = Offset();
  Step(10);
  // Compared exactly: the glide must come to a full stop, not creep on.
  EXPECT_EQ(Offset(), settled);
  EXPECT_LE(settled, 1400);
}

TEST_F(ScrollViewTest, AFingerOnARowStopsAGlide) {
  finger.Drag("Row2", {0, 400}, 4);
  Advance(0.1f);
  finger.Press(ScreenCenter(FindWidget("Row6")));
  const float caught = Offset();
  Advance(0.5f);
  EXPECT_EQ(Offset(), caught);
  finger.Release();
}

TEST_F(ScrollViewTest, PullingPastAnEndStretchesAndSpringsBack) {
  finger.Press({540, 960});
  for (int i = 1; i <= 10; ++i) finger.MoveTo({540, 960 - 40.f * i});
  // Pulled 400 below the top, it gives way by less.
  EXPECT_LT(Offset(), 0);
  EXPECT_GT(Offset(), -200);
  finger.Release();
  Advance(1);
  EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelMovesByNotchesAndStopsAtTheEnds) {
  // The mouse is put over the list before the wheel turns.
  Input::InjectMouseMove({540, 960});
  Input::InjectWheel(-2);
  Advance(1);
  // Two notches move 320, so one is worth 160. The twenty that follow would make 3200, far more
  // than the 1080 left.
  EXPECT_NEAR(Offset(), 320, 0.5f);
  for (int i = 0; i < 20; ++i) Input::InjectWheel(-1), Step();
  Advance(1);
  EXPECT_NEAR(Offset(), 1400, 0.5f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollViewTest, DraggingARowScrollsInsteadOfClickingIt) {
  int clicks = 0;
  const Ref<Button> row = FindWidget("Row1")->GetComponent<Button>();
  row->onClick.Add(row, [&] { ++clicks; });
  finger.Drag("Row1", {0, 200}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(Offset(), 100);
  // Ends the glide so that the rows stand still for the taps.
  scroll->StopMovement();
  finger.Tap("Row3");
  // The handler is bound to Row1 alone, so this tap shows that no click was left over from the
  // drag.
  EXPECT_EQ(clicks, 0);
  finger.Tap("Row4");
}

TEST_F(ScrollViewTest, SettingThePositionAndScrollingToAWidget) {
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_EQ(Offset(), 1400);
  scroll->ScrollToTop();
  EXPECT_EQ(Offset(), 0);
  finger.ScrollTo(FindWidget("Row15"));
  EXPECT_TRUE(ReachablePoint(FindWidget("Row15")));
  // Row15 begins 1500 down the content, so showing it pushes Row0 out of the viewport.
  EXPECT_FALSE(ReachablePoint(FindWidget("Row0")));
  finger.ScrollTo(FindWidget("Row1"));
  EXPECT_TRUE(ReachablePoint(FindWidget("Row1")));
  finger.ScrollTo(FindWidget("Row15"));
  // The thumb shows a part as long as the view is of the content, and how far down it is.
  const Ref<SceneObject> thumb = FindWidget("List/Thumb");
  ASSERT_TRUE(thumb);
  // The view shows 600 of 2000, hence 0.3, and the thumb is 568 * 0.3 = 170.4 long.
  EXPECT_NEAR(ScreenRectOf(thumb).Size().y, (600 - 32) * 0.3f, 0.5f);
}

class ClampedScrollViewTest : public ScrollViewTest {
  const char* Movement() const override { return "Clamped"; }
};

TEST_F(ClampedScrollViewTest, NeverLeavesTheEnds) {
  finger.Drag("Row0", {0, -300}, 5);
  // Read with no time allowed for springing back.
  EXPECT_EQ(Offset(), 0);
  finger.Drag("Row2", {0, 2000}, 5);
  Advance(2);
  EXPECT_EQ(Offset(), 1400);
}

}  // namespace
}  // namespace drevomil
