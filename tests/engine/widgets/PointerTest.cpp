/*
 * Drives a simulated finger over small widget layouts and checks which object the pointer reaches
 * and what that object does with it. The layouts are JSON and name two helper components that the
 * fixture registers: one logs pointer events as letters, the other counts the clicks bound to it.
 * Points are in screen pixels with y going up. The canvas centre is at (540, 960) and a widget of
 * size 200 covers 200 pixels, so the expected hits can be worked out from sizes and positions.
 * Press depth changes with time, so tests advance the clock before reading it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/window/Input.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

/// Writes down what pointers it hears of, one letter an event.
class PointerLog : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  // Letters are appended in the order of the calls, so one string describes a whole gesture: a
  // plain click reads "duc".
  void OnPointerDown(const PointerEvent&) override { events += 'd'; }
  void OnPointerUp(const PointerEvent&) override { events += 'u'; }
  void OnPointerClick(const PointerEvent&) override { events += 'c'; }
  void OnBeginDrag(const PointerEvent&) override { events += 'b'; }
  void OnDrag(const PointerEvent&) override { events += 'm'; }
  void OnEndDrag(const PointerEvent&) override { events += 'e'; }

  std::string events;
};

/// Counts clicks of the buttons that are bound to it.
class Clicks : public Component {
 public:
  // The name given here is what a layout writes in "onClick". In these tests each Clicks sits on
  // the same object as the Button that calls it.
  static void Describe(Schema& schema) { schema.Operation("Count", &Clicks::Count); }
  void Count() { ++count; }
  int count = 0;
};

class PointerTest : public WidgetTest {
 protected:
  // The layouts can name "PointerLog" and "Clicks" only because both are registered here.
  void Configure(EngineOptions& options) override { options.components.Add<PointerLog, Clicks>(); }

  // Gives an empty string when nothing takes the pointer, so a miss can be compared like any other
  // result.
  std::string HitName(Vector2 point) {
    const Ref<SceneObject> hit = Widgets::HitTest(point);
    return hit ? hit->Name() : "";
  }
};

// Later siblings lie over earlier ones. Under spans x 340..740 and y 760..1160; Caption covers all
// of it, Picture its top 100 pixels and Cover its bottom 100. Window masks x 740..940, while its
// child Wide is 600 across and runs on to 1140.
constexpr const char* kStack = R"(
  {"name": "Under", "components": {"Widget": {"size": 400}, "Button": {}}},
  {"name": "Caption", "components": {"Widget": {"size": 400}, "Text": {"text": "字"}}},
  {"name": "Picture", "components": {"Widget": {"size": [400, 100], "pos": [0, 150]}, "Image": {}}},
  {"name": "Cover", "components": {"Widget": {"size": [400, 100], "pos": [0, -150]}, "Image": {"blocksPointer": true}}},
  {"name": "Window", "components": {"Widget": {"size": [200, 200], "pos": [300, 0]}, "Mask": {}, "Image": {}},
   "children": [{"name": "Wide", "components": {"Widget": {"size": [600, 100]}, "Button": {}}}]},
  {"name": "Faded", "components": {"Widget": {"size": [100, 100], "pos": [-300, 0]}, "CanvasGroup": {"blocksPointer": false}},
   "children": [{"name": "Ghost", "components": {"Button": {}}}]})";

TEST_F(PointerTest, HitTestingFindsWhatTakesPointersThroughMasksAndGroups) {
  Canvas(kStack);
  struct Case {
    Vector2 point;
    const char* hit;
  };
  // Changing a size or position in kStack moves these points to other widgets. For example, y 1110
  // falls in Picture (1060..1160) and y 810 in Cover (760..860), while x 1000 is inside Wide but
  // past the mask's edge at 940.
  const Case cases[] = {
      {{540, 960}, "Under"},   // A text lets pointers through.
      {{540, 1110}, "Under"},  // So does a plain picture.
      {{540, 810}, "Cover"},   // But not one that blocks them.
      {{840, 960}, "Wide"},    // Inside the mask.
      {{1000, 960}, ""},       // The same button, cut off by its mask.
      {{240, 960}, ""},        // Under a group that lets pointers pass.
      {{100, 100}, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.point.x << ", " << test.point.y);
    EXPECT_EQ(HitName(test.point), test.hit);
  }
}

TEST_F(PointerTest, ACanvasOfAHigherSortOrderIsTouchedFirst) {
  const Ref<SceneObject> top = Canvas(
      R"({"name": "Upper", "components": {"Widget": {"size": 200}, "Button": {}}})", R"({"sortOrder": 1})");
  Canvas(R"({"name": "Lower", "components": {"Widget": {"size": 200}, "Button": {}}})");
  EXPECT_EQ(HitName({540, 960}), "Upper");
  // The type needs its namespace because plain Canvas means the fixture's method here. No time
  // passes before the next hit test, so the new order has to count at once.
  top->GetComponent<drevomil::Canvas>()->sortOrder = -1;
  EXPECT_EQ(HitName({540, 960}), "Lower");
}

TEST_F(PointerTest, AModalPanelBlocksWhatLiesUnderIt) {
  Canvas(
      R"({"name": "Buy", "components": {"Widget": {"size": 200}, "Button": {"onClick": "Count"}, "Clicks": {}}},
            {"name": "Modal", "template": "UI/Common/Modal"})");
  EXPECT_EQ(HitName({540, 960}), "Frame");
  EXPECT_EQ(HitName({540, 100}), "Dimmer");
  // Caught by hand rather than with EXPECT_THROW, because the message matters too: it must name
  // the path of the object in the way.
  try {
    finger.Tap("Buy");
    FAIL() << "tapped through a modal panel";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("covered by Built1/Modal/Frame"));
  }
  FindWidget("Modal")->SetActive(false);
  finger.Tap("Buy");
  EXPECT_EQ(FindWidget("Buy")->GetComponent<Clicks>()->count, 1);
}

TEST_F(PointerTest, ASmallMoveIsStillAClickAndALargeOneADrag) {
  const Ref<SceneObject> canvas =
      Canvas(R"({"name": "Pad", "components": {"Widget": {"size": 600}, "PointerLog": {}}})");
  const Ref<PointerLog> log = canvas->Find("Pad")->GetComponent<PointerLog>();
  // The threshold is a fiftieth of the shorter side: 21.6 pixels here.
  finger.Drag("Pad", {15, 10}, 3);
  // The finger moves about 18 pixels in all (15 across, 10 up), which is under the threshold, so
  // no drag events are logged.
  EXPECT_EQ(log->events, "duc");
  log->events.clear();
  // Dragging the pressed object itself keeps its click.
  finger.Drag("Pad", {100, 0}, 4);
  // Each of the four moves is 25 pixels, so the first already passes 21.6: it logs both the
  // beginning and a move. The release then gives up, end of drag and click, in that order.
  EXPECT_EQ(log->events, "dbmmmmuec");
}

TEST_F(PointerTest, ADragOfSomethingElseEndsThePressAndTakesTheClick) {
  const Ref<SceneObject> canvas =
      Canvas(R"({"name": "Pad", "components": {"Widget": {"size": 600}, "PointerLog": {}},
    "children": [{"name": "Key", "components": {"Widget": {"size": 200}, "Button": {"onClick": "Count"}, "Clicks": {}}}]})");
  const Ref<PointerLog> log = canvas->Find("Pad")->GetComponent<PointerLog>();
  const Ref<Clicks> clicks = canvas->Find("Pad/Key")->GetComponent<Clicks>();
  const Ref<Button> key = canvas->Find("Pad/Key")->GetComponent<Button>();
  finger.Press(ScreenCenter(canvas->Find("Pad/Key")));
  Advance(0.2f);
  EXPECT_FLOAT_EQ(key->PressDepth(), 1);
  // Key handles no drags, so this move of 60 pixels begins one on its parent Pad. The finger is
  // still over Key, whose edge is 100 from its centre, so it is the drag and not leaving the
  // button that ends the press.
  finger.MoveTo(ScreenCenter(canvas->Find("Pad/Key")) + Vector2(0, 60));
  Advance(0.2f);
  EXPECT_FLOAT_EQ(key->PressDepth(), 0);
  finger.MoveTo(ScreenCenter(canvas->Find("Pad/Key")));
  finger.Release();
  EXPECT_EQ(clicks->count, 0);
  // Pad hears no 'd' or 'u', since the press went to Key. It gets the beginning, the two moves and
  // the end.
  EXPECT_EQ(log->events, "bmme");
  finger.Tap("Pad/Key");
  EXPECT_EQ(clicks->count, 1);
}

TEST_F(PointerTest, AFingerThatSlidesOffAButtonDoesNotClickIt) {
  const Ref<SceneObject> canvas = Canvas(
      R"({"name": "Key", "components": {"Widget": {"size": 200}, "Button": {"onClick": "Count"}, "Clicks": {}}})");
  // Key reaches 100 pixels from its centre, so a finger moved by 300 lifts outside it.
  finger.Drag("Key", {300, 0});
  EXPECT_EQ(canvas->Find("Key")->GetComponent<Clicks>()->count, 0);
  // Longer than the drag threshold but still within Key. Nothing here handles drags, so the click
  // survives.
  finger.Drag("Key", {50, 0});
  EXPECT_EQ(canvas->Find("Key")->GetComponent<Clicks>()->count, 1);
}

TEST_F(PointerTest, ControlsThatAreNotInteractableTakeThePointerButDoNothing) {
  const Ref<SceneObject> canvas = Canvas(R"(
    {"name": "Key", "components": {"Widget": {"size": 200}, "Button": {"onClick": "Count"}, "Clicks": {}}},
    {"name": "Over", "components": {"Widget": {"size": 200}, "Button": {"interactable": false}}},
    {"name": "Shut", "components": {"Widget": {"size": 200, "pos": [0, 400]}, "CanvasGroup": {"interactable": false}},
     "children": [{"name": "Inner", "components": {"Button": {"onClick": "Count"}, "Clicks": {}}}]})");
  // Over lies exactly on Key. It has to swallow the tap, not let it fall through to the button
  // beneath.
  finger.Tap("Over");
  EXPECT_EQ(canvas->Find("Key")->GetComponent<Clicks>()->count, 0);
  EXPECT_EQ(canvas->Find("Over")->GetComponent<Button>()->PressDepth(), 0);
  // A group that is not interactable holds back the controls under it.
  finger.Tap("Shut/Inner");
  EXPECT_EQ(canvas->Find("Shut/Inner")->GetComponent<Clicks>()->count, 0);
  canvas->Find("Shut")->GetComponent<CanvasGroup>()->interactable = true;
  finger.Tap("Shut/Inner");
  EXPECT_EQ(canvas->Find("Shut/Inner")->GetComponent<Clicks>()->count, 1);
}

TEST_F(PointerTest, TogglesSwitchTheirMarksAndSlidersFollowTheFinger) {
  const Ref<SceneObject> canvas = Canvas(R"(
    {"name": "Sound", "components": {"Widget": {"size": [150, 76], "pos": [0, 300]},
      "Toggle": {"isOn": true, "onMark": "#On", "offMark": "#Off"}},
     "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "Volume", "components": {"Widget": {"size": [500, 76]}, "Slider": {"maxValue": 10, "wholeNumbers": true, "value": 5, "handle": "#Handle"}},
     "children": [{"name": "Handle", "components": {"Widget": {"size": 40}}}]})");
  const Ref<Toggle> toggle = canvas->Find("Sound")->GetComponent<Toggle>();
  // The marks match the initial isOn before anything has been tapped.
  EXPECT_FALSE(canvas->Find("Sound/Off")->IsActiveSelf());
  std::vector<bool> seen;
  toggle->onValueChanged.Add(toggle, [&](bool on) { seen.push_back(on); });
  finger.Tap("Sound");
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_TRUE(canvas->Find("Sound/Off")->IsActiveSelf());
  EXPECT_FALSE(canvas->Find("Sound/On")->IsActiveSelf());
  // One tap reports one change, carrying the new value.
  EXPECT_EQ(seen, std::vector<bool>{false});

  const Ref<Slider> slider = canvas->Find("Volume")->GetComponent<Slider>();
  EXPECT_EQ(ScreenCenter(canvas->Find("Volume/Handle")).x, 540);
  // The slider spans x 290..790. A press 100 pixels in is a fifth of the way along, so it gives 2
  // out of 10 without any drag.
  finger.Press({290 + 100, 960});
  EXPECT_EQ(slider->Value(), 2);
  finger.MoveTo({290 + 420, 960});
  // Far past the slider's right end, and past the canvas too: the value must stop at the maximum.
  finger.MoveTo({2000, 960});
  finger.Release();
  EXPECT_EQ(slider->Value(), 10);
  // The handle's place is read after a step; at 10 it stands on the slider's right end, 290 + 500
  // = 790.
  Step();
  EXPECT_EQ(ScreenCenter(canvas->Find("Volume/Handle")).x, 790);
}

TEST_F(PointerTest, TheFingerFindsWidgetsByTheEndOfTheirPath) {
  Canvas(R"({"name": "Shop", "components": {"Widget": {}}, "children": [
    {"name": "Frame", "components": {"Widget": {}}, "children": [
      {"name": "Buy", "components": {"Widget": {"size": 100, "pos": [0, 300]}, "Button": {"onClick": "Count"}, "Clicks": {}},
       "children": [{"name": "Label", "components": {"Text": {"text": "购买"}}}]}]}]},
    {"name": "Buy", "active": false})");
  // The second Buy is inactive and is not counted.
  EXPECT_EQ(FindWidgets("Buy").size(), 1u);
  // A path may leave out objects in between, here Frame, but must keep their order, so
  // "Frame/Shop/Buy" finds nothing. The text itself comes from the child Label.
  EXPECT_EQ(TextOf("Shop/Buy"), "购买");
  EXPECT_FALSE(FindWidget("Frame/Shop/Buy"));
  finger.Tap("Shop/Buy");
  EXPECT_EQ(FindWidget("Buy")->GetComponent<Clicks>()->count, 1);
  EXPECT_THROW(finger.Tap("Sell"), std::runtime_error);
  FindWidget("Frame")->SetActive(false);
  // A widget under an inactive parent is as unreachable as one that does not exist.
  EXPECT_THROW(finger.Tap("Buy"), std::runtime_error);
}

TEST_F(PointerTest, ButtonsShrinkWhilePressed) {
  Canvas(R"({"name": "Key", "components": {"Widget": {"size": 200}, "Button": {}, "Image": {}}})");
  const Rect before = ScreenRectOf(FindWidget("Key"));
  // The bounds of everything painted. The box starts inside out so that the first vertex sets both
  // corners. Key is the only widget on the canvas, so the result is its drawn size.
  const auto extent = [] {
    Rect box{Vector2(1e9f), Vector2(-1e9f)};
    for (const PaintBatch& batch : Widgets::Paint()) {
      for (const OverlayVertex& vertex : batch.vertices) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
      }
    }
    return box;
  };
  ExpectRectNear(extent(), before);
  finger.Press(before.Center());
  Advance(0.2f);
  const Rect pressed = extent();
  EXPECT_NEAR(pressed.Size().x, 200 * (1 - Painter::kPressShrink), 0.01f);
  EXPECT_EQ(pressed.Center(), before.Center());
  // Only the painting shrinks. The widget's own rectangle stays as it was.
  EXPECT_EQ(ScreenRectOf(FindWidget("Key")), before);
  finger.Release();
  Advance(0.2f);
  ExpectRectNear(extent(), before);
}

}  // namespace
}  // namespace drevomil
