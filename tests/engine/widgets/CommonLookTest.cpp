/*
 * Builds widget trees from the shared JSON templates, lays them out at several screen sizes and
 * checks what is painted, where it lands and whether a finger can reach it. Widgets are looked up
 * by slash-separated names, and a lookup may leave out levels: the title set through
 * Frame/Plaque/Title is found as Shop/Title. A resize is followed by a step or a fresh lookup
 * before positions are read, since one tree is reused across screen shapes.
 */
#include "engine/assets/Prefab.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

using CommonLookTest = WidgetTest;

TEST_F(CommonLookTest, EveryTemplateLoadsAndLaysOutOnPortraitAndLandscapeScreens) {
  const std::vector<std::string> paths = Resources::List("UI/Common", ".json");
  // Stops the test if the listing comes back nearly empty, since the loops below would then cover
  // almost nothing.
  ASSERT_GE(paths.size(), 10u);
  std::string children;
  for (const std::string& path : paths) {
    // The doubled braces are fmt's escape for literal ones, so an entry reads {"template":
    // "path"}, with a comma before all but the first.
    children += (children.empty() ? "" : ",") + fmt::format(R"({{"template": "{}"}})", path);
  }
  Canvas(children);
  for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)}) {
    SetScreen(screen);
    Step();
    EXPECT_FALSE(Widgets::Paint().empty());
  }
}

TEST_F(CommonLookTest, TheGalleryShowsThemTogetherAndEveryControlInItCanBeReached) {
  Instantiate(Prefab::Load("UI/Gallery"));
  for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(960, 540)}) {
    SetScreen(screen);
    Step();
    for (const char* control : {"Soul", "Start", "Double", "Music", "Volume", "Story"}) {
      EXPECT_TRUE(ReachablePoint(FindWidget(control))) << control;
    }
  }
  SetScreen({540, 960});
  const Ref<SceneObject> lastCard = FindWidgets("Cards/Card").back();
  // Must fail before scrolling, or the check after ScrollTo would prove nothing about the
  // scrolling.
  EXPECT_FALSE(ReachablePoint(lastCard));
  finger.ScrollTo(lastCard);
  EXPECT_TRUE(ReachablePoint(lastCard));
}

TEST_F(CommonLookTest, TheModalFrameFitsEveryScreenAndItsBodyTakesChildren) {
  Canvas(R"({"name": "Shop", "template": "UI/Common/Modal", "overrides": {
    "Frame/Plaque/Title": {"components": {"Text": {"text": "坊市"}}},
    "Frame/Body": {"children": [{"name": "Buy", "template": "UI/Common/Button",
      "components": {"Widget": {"anchor": "Bottom"}}, "overrides": {"Label": {"components": {"Text": {"text": "购买"}}}}}]}}})");
  EXPECT_EQ(TextOf("Shop/Title"), "坊市");
  EXPECT_EQ(TextOf("Shop/Buy"), "购买");
  struct Case {
    Vector2Int screen;
    float frameScale;
  };
  // The last case is landscape: the canvas scale there is 1080 / 1920 = 0.5625, so a frame scale
  // of 1.6 shows 1.6 * 0.5625 = 0.9 screen pixels to a unit.
  for (const Case& test : {Case{{1080, 1920}, 1}, Case{{1080, 2340}, 1}, Case{{1920, 1080}, 1.6f}}) {
    SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y);
    SetScreen(test.screen);
    const Ref<SceneObject> frame = FindWidget("Shop/Frame");
    EXPECT_FLOAT_EQ(frame->LocalScale().x, test.frameScale);
    // The plaque and the close button overhang the frame, but stay on the screen.
    for (const char* part : {"Shop/Plaque", "Shop/Close", "Shop/Buy"}) {
      const Rect rect = ScreenRectOf(FindWidget(part));
      EXPECT_GE(rect.min.x, 0) << part;
      EXPECT_GE(rect.min.y, 0) << part;
      EXPECT_LE(rect.max.x, static_cast<float>(test.screen.x)) << part;
      EXPECT_LE(rect.max.y, static_cast<float>(test.screen.y)) << part;
    }
    EXPECT_TRUE(ReachablePoint(FindWidget("Shop/Close")));
    EXPECT_TRUE(ReachablePoint(FindWidget("Shop/Buy")));
  }
}

TEST_F(CommonLookTest, TheToggleAndSliderTemplatesWork) {
  Canvas(R"({"name": "Music", "template": "UI/Common/Toggle", "components": {"Widget": {"pos": [0, 400]}}},
            {"name": "Volume", "template": "UI/Common/Slider"})");
  const Ref<Toggle> toggle = FindWidget("Music")->GetComponent<Toggle>();
  EXPECT_FALSE(toggle->IsOn());
  // The state is also read from which of the two pictures can be found: the one for the other
  // state must not turn up in the lookup.
  EXPECT_TRUE(FindWidget("Music/Off"));
  finger.Tap("Music");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(FindWidget("Music/On"));
  EXPECT_FALSE(FindWidget("Music/Off"));

  const Ref<Slider> slider = FindWidget("Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  // Goes far past the left end of the track, so the value has to stop at 0 instead of turning
  // negative.
  finger.Drag("Volume", {-1000, 0});
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  const Rect track = ScreenRectOf(FindWidget("Volume/HandleArea"));
  // At value 0 the middle of the handle, not its left side, lies on the end of its area.
  EXPECT_FLOAT_EQ(ScreenCenter(FindWidget("Volume/Handle")).x, track.min.x);
  // Turning the screen keeps the handle at its value.
  SetScreen({1920, 1080});
  Step();
  EXPECT_FLOAT_EQ(ScreenCenter(FindWidget("Volume/Handle")).x,
                  ScreenRectOf(FindWidget("Volume/HandleArea")).min.x);
}

}  // namespace
}  // namespace drevomil

namespace drevomil {
namespace {

TEST_F(CommonLookTest, AGuideCoverCarriesItsSpotlightInCanvasUnits) {
  SetScreen({540, 960});
  Canvas(
      R"({"name": "Cover", "components": {"Image": {"color": "ink/0.7", "material": "UI/Materials/Spotlight"}}},
            {"name": "Locked", "components": {"Widget": {"size": 100}, "Image": {"material": "UIPrefab/UIGray"}}})");
  const Ref<Image> cover = FindWidget("Cover")->GetComponent<Image>();
  cover->properties.SetVector("_Center", {100, -200, 0, 0});
  cover->properties.SetFloat("_Silder", 150);
  const std::vector<PaintBatch> batches = Widgets::Paint();
  // The two images use different materials, so they cannot share a batch.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].material, cover->material);
  EXPECT_EQ(batches[0].values.GetFloat("_Silder"), 150);
  // Scale, then the canvas centre in screen pixels. With these a point at (100, -200) canvas units
  // from the centre falls on 270 + 100 * 0.5 = 320 and 480 - 200 * 0.5 = 380, while the 150 above
  // is handed over unscaled.
  EXPECT_EQ(batches[0].values.GetVector(Painter::kCanvasProperty), Vector4(0.5f, 270, 480, 0));
  EXPECT_EQ(batches[1].material, Resources::Load<Material>("UIPrefab/UIGray"));
}

}  // namespace
}  // namespace drevomil
