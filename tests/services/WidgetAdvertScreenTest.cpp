/*
 * Plays adverts on a widget screen and acts as the viewer: it finds widgets by path, presses their
 * buttons and notes which callbacks run. Frames are stepped between actions, and time is advanced
 * to run the countdown. The banner test compares screen positions, which depend on the size set in
 * Configure.
 */
#include "services/WidgetAdvertScreen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

class WidgetAdvertScreenTest : public GraphicsTest {
 protected:
  void Configure(EngineOptions& options) override { options.screenSize = {540, 960}; }
  void OnLaunch() override {
    GraphicsTest::OnLaunch();
    AddCamera(R"("background": "#3f9b7a")");
  }
  /// Writes the frame where a person can look at it, when the environment names a folder.
  void Look(std::string_view name) {
    // Lays the widgets out before the capture, so the picture shows changes made since the last
    // frame.
    Widgets::LayOut();
    const Picture picture = Capture();
    if (const char* folder = std::getenv("DREVOMIL_LOOK"))
      picture.SavePng(fmt::format("{}/{}.png", folder, name));
  }
  // Needs a video on show, since Video() is empty once the advert has closed.
  std::string CountdownText() const {
    return screen.Video()->Find("Frame/Screen/Countdown")->GetComponent<Text>()->GetText();
  }
  // Runs the handler directly, without a pointer position or a check that the button is visible. A
  // test that cares whether a viewer could press it has to check IsActiveSelf first.
  static void Click(const Ref<SceneObject>& object) { object->GetComponent<Button>()->onClick(); }

  WidgetAdvertScreen screen;
  std::vector<std::string> heard;
};

TEST_F(WidgetAdvertScreenTest, AVideoCountsDownInRealTimeBeforeItCanBeClosed) {
  screen.PlayVideo(
      AdvertKind::Rewarded, 3,
      [this](ViewerChoice choice) {
        heard.push_back(choice == ViewerChoice::Watched ? "watched" : "skipped");
      },
      [this] { heard.push_back("clicked"); });
  Step();
  Look("advert-video");
  EXPECT_EQ(CountdownText(), "3");
  EXPECT_FALSE(screen.Video()->Find("Frame/Close")->IsActiveSelf());
  // Pressing the advert itself reports a click but does not end it: the countdown goes on, and
  // "watched" follows later.
  Click(screen.Video()->Find("Frame/Screen"));
  // Slightly more than the three seconds of the video, so the count has surely run out.
  Advance(3.1f);
  EXPECT_EQ(CountdownText(), "已看完");
  Look("advert-video-done");
  EXPECT_FALSE(screen.Video()->Find("Frame/Skip")->IsActiveSelf());
  ASSERT_TRUE(screen.Video()->Find("Frame/Close")->IsActiveSelf());
  Click(screen.Video()->Find("Frame/Close"));
  Step();
  EXPECT_FALSE(screen.Video());
  EXPECT_THAT(heard, ElementsAre("clicked", "watched"));
}

// Leaving during the five seconds reports "skipped" and nothing else. The click callback may be
// null here, as the advert itself is not pressed.
TEST_F(WidgetAdvertScreenTest, SkippingLeavesBeforeTheCountIsDone) {
  screen.PlayVideo(
      AdvertKind::Interstitial, 5,
      [this](ViewerChoice choice) {
        heard.push_back(choice == ViewerChoice::Watched ? "watched" : "skipped");
      },
      nullptr);
  Step();
  EXPECT_EQ(screen.Video()->Find("Frame/Kind")->GetComponent<Text>()->GetText(), "插屏广告");
  Click(screen.Video()->Find("Frame/Skip"));
  Step();
  EXPECT_THAT(heard, ElementsAre("skipped"));
}

TEST_F(WidgetAdvertScreenTest, ABannerIsALabelledStripWhereTheServicePutsIt) {
  int closes = 0;
  // The position is given from the top of the screen: 860 + 100 = 960, the full height, so the
  // strip touches the bottom edge. ScreenRect counts from the bottom, which gives 0 to 100 upwards
  // and 120 to 420 across.
  screen.ShowBanner({.x = 120, .y = 860, .width = 300, .height = 100}, [&] { ++closes; });
  Step();
  Look("advert-banner");
  const Rect strip = Widget::Of(*screen.Banner()->Find("Strip")).ScreenRect();
  EXPECT_NEAR(strip.min.x, 120, 1);
  EXPECT_NEAR(strip.min.y, 0, 1);
  EXPECT_NEAR(strip.max.x, 420, 1);
  EXPECT_NEAR(strip.max.y, 100, 1);
  // The press only calls the callback; it is HideBanner that takes the strip away.
  Click(screen.Banner()->Find("Strip/Close"));
  EXPECT_EQ(closes, 1);
  screen.HideBanner();
  EXPECT_FALSE(screen.Banner());
}

}  // namespace
}  // namespace drevomil
