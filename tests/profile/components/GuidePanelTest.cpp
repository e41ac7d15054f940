/*
 * Drives the guide overlay from game events to the screen. GuideManager receives an event, the
 * panel set as profilePort's presenter creates the step's overlay, and the overlay's Guide closes
 * a hole onto the target. The tests follow the step's state and count in UserData alongside, and
 * change its StaticData before sending the event, because the overlay is made while the event is
 * handled.
 */
#include "profile/components/GuidePanel.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widgets.h"
#include "profile/GuideManager.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "profile/components/Guide.h"
#include "profile/components/GuidePassThrough.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

/// Keeps what the panel binds it to.
class RecordingPass : public GuidePassThrough {
 public:
  static void Describe(Schema& /*schema*/) {}
  // Only stores the arguments, so that a test can read which control and which kind of touch the
  // panel chose.
  void Bind(GuideObjectEventType passType, Ref<SceneObject> guideObject) override {
    type = passType;
    target = guideObject;
  }

  GuideObjectEventType type = GuideObjectEventType::None;
  Ref<SceneObject> target;
};

/// A guide canvas on a 1080 x 1920 screen with its panel, and a start button at (200, 300) from the bottom
/// left.
class GuidePanelTest : public ProfileCanvasTest {
 protected:
  void Configure(EngineOptions& options) override {
    ProfileCanvasTest::Configure(options);
    // Content can name a component only once it is registered, and the overlay of one test holds a
    // RecordingPass.
    options.components.Add<RecordingPass>();
  }
  void OnLaunch() override {
    ProfileCanvasTest::OnLaunch();
    canvas = Build(R"({"components": {"Canvas": {}}, "children": [
      {"name": "Start", "components": {"Widget": {"anchor": "BottomLeft", "pivot": 0.5, "pos": [200, 300],
                                                  "size": [200, 100]}}},
      {"name": "GuidePanel", "components": {"Widget": {}, "GuidePanel": {}}}]})");
    Widgets::LayOut();
    panel = canvas->Find("GuidePanel")->GetComponent<GuidePanel>();
    // The manager's requests to show a step arrive at this panel, so it must be set before the
    // first guide event.
    profilePort.presenter = panel.operator->();
    GuideManager->GuideObjectDic[GuideObject::MainPanelStartGameBtn] = canvas->Find("Start");
    QuestsManager->Init();
  }

  // Call it only while a step is shown, since it reads through guideInstance.
  Ref<Guide> ShownGuide() const { return panel->guideInstance->GetComponent<Guide>(); }

  Ref<SceneObject> canvas;
  Ref<GuidePanel> panel;
};

TEST_F(GuidePanelTest, EveryStepOfTheGameHasASpotlightOverlay) {
  for (const GuideStaticData& step : StaticDatas->GuideStaticDatas) {
    const Prefab overlay = Prefab::Load(step.GuidePrefabPath);
    EXPECT_TRUE(overlay->GetComponent<Guide>()) << step.GuidePrefabPath;
  }
}

TEST_F(GuidePanelTest, TheSpotlightDarkensAllButTheControl) {
  Graphics::StartOffscreen(DrawMode::OnRequest);
  // A pale backdrop on a canvas sorted behind the guide gives the overlay something to darken, so
  // that the two points can be compared.
  Build(R"({"components": {"Canvas": {"sortOrder": -1}}, "children": [
    {"components": {"Widget": {"anchor": "Fill"}, "Image": {"color": "#e8dcc0"}}}]})");
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  // Two seconds let the hole close, so that the far point at (900, 1700) lies in the dark part
  // when the picture is taken.
  Advance(2);
  const Picture picture = Graphics::Capture();
  if (const char* folder = std::getenv("DREVOMIL_SHOTS")) picture.SavePng(std::string(folder) + "/guide.png");
  const auto brightness = [&](int x, int y) {
    const Color seen = picture.At(x, y);
    return seen.r + seen.g + seen.b;
  };
  EXPECT_GT(brightness(200, 300), 2 * brightness(900, 1700)) << "the start button shows through the hole";
}

TEST_F(GuidePanelTest, TheSpotlightOpensOnTheWholeScreenAndClosesOnTheControlInRealTime) {
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  ASSERT_TRUE(panel->guideInstance);
  EXPECT_EQ(UserData->FindGuideInfo(1001)->ExecuteCount, 1);
  const Ref<Guide> guide = ShownGuide();
  EXPECT_EQ(guide->target->Object().Position(), canvas->Find("Start")->Position());
  Step();
  // The hole is centred on the button, 340 left and 660 below the canvas's centre. It first reaches the
  // farthest corner of the screen, and has eased one frame since.
  const float farthest = Distance(Vector2(-340, -660), Vector2(540, 960));
  EXPECT_LT(guide->current, farthest);
  // The hole starts at about 1844, and one frame takes off less than a speed of 4000 units a
  // second would.
  EXPECT_GT(guide->current, farthest - 4000 * kFrameSeconds);
  // Half the diagonal of a 300 by 300 square, about 212, is where the hole comes to rest.
  EXPECT_NEAR(guide->diameter, Distance(Vector2(-150, -150), Vector2(150, 150)) * 0.5f, 0.5f);

  // With game time stopped the hole must still close, which shows that it runs on real time.
  Time::SetScale(0);
  Advance(2);
  EXPECT_NEAR(guide->current, guide->diameter, 1);

  GuideManager->OnGuideEvent(GuideEvent::OnClickStartGame);
  Step();
  EXPECT_FALSE(panel->guideInstance);
  EXPECT_FALSE(guide);
}

TEST_F(GuidePanelTest, ARepeatedStepMovesOnToTheNextWorldTarget) {
  WriteContent("Guide/Marks.json", R"({"children": [{"name": "A", "position": [100, 0, 200]},
                                                    {"name": "B", "position": [400, 0, 800]}]})");
  GuideInfo& info = UserData->GuideInfoDic.front();
  info.StaticData.RepeatCount = 2;
  // Without a control, the step takes its targets from the children of the named prefab, one for
  // each repeat.
  info.StaticData.GuideObject = GuideObject::None;
  info.StaticData.WorldTargetPerfab = "Guide/Marks";
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  EXPECT_EQ(info.StaticData.WorldTargetPositions, (std::vector<Vector3>{{100, 0, 200}, {400, 0, 800}}));
  // World x and z become x and y on the overlay: (100, 0, 200) turns into (100, 200, 0).
  EXPECT_EQ(ShownGuide()->target->Object().Position(), Vector3(100, 200, 0));
  // One repeat is still left, so the event that completes the step shows it again at the second
  // mark, with no frame in between.
  GuideManager->OnGuideEvent(GuideEvent::OnClickStartGame);
  EXPECT_EQ(ShownGuide()->target->Object().Position(), Vector3(400, 800, 0));
  EXPECT_EQ(info.ExecuteCount, 2);
}

TEST_F(GuidePanelTest, TheOverlayHandsItsTouchesToTheStepsControl) {
  WriteContent("Guide/Passing.json", R"({"template": "UIPrefab/Guide/GuideOverlay",
                                        "children": [{"name": "Pass", "components": {"RecordingPass": {}}}]})");
  UserData->GuideInfoDic.front().StaticData.GuidePrefabPath = "Guide/Passing";
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  const Ref<RecordingPass> pass = panel->guideInstance->GetComponentInChildren<RecordingPass>(Search::All);
  EXPECT_EQ(pass->type, GuideObjectEventType::Click);
  EXPECT_EQ(pass->target, canvas->Find("Start"));
}

TEST_F(GuidePanelTest, AStepWithoutATemplateShowsNothingAndIsNotCounted) {
  GuideInfo& info = UserData->GuideInfoDic.front();
  info.StaticData.GuidePrefabPath.clear();
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  EXPECT_FALSE(panel->guideInstance);
  EXPECT_EQ(info.ExecuteCount, 0);
  // The state moves to Guiding although no overlay appears, while the count goes up only when one
  // does.
  EXPECT_EQ(info.GuideState, GuideState::Guiding);
}

TEST_F(GuidePanelTest, AMissingTemplateIsLoggedAndTheStepStaysGuiding) {
  UserData->GuideInfoDic.front().StaticData.GuidePrefabPath = "UIPrefab/Guide/Nowhere";
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  ExpectError("Nowhere");
  // The manager's flag is down while the step in UserData remains Guiding, so the two can differ
  // after a failed load.
  EXPECT_FALSE(GuideManager->IsGuiding);
  EXPECT_EQ(UserData->FindGuideInfo(1001)->GuideState, GuideState::Guiding);
}

}  // namespace
}  // namespace drevomil
