/*
 * Tests figures drawn from a flat picture and moved by animation clips, first by the pixels they
 * leave on the screen and then by sampling the clips directly. The picture is red on one half and
 * green on the other, so a single pixel shows which way a figure faces and how it lies. The
 * drawing tests share one figure and one small style, while the clip tests write their own files
 * or load the styles in the content.
 */
#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/render/MeshAnimator.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

/// A figure red behind and green in front, as it looks right, standing on the bottom of its picture.
constexpr std::string_view kFigure =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="128" data-pivot="32 128">)"
    R"(<rect x="0" y="0" width="32" height="128" fill="#f00"/><rect x="32" y="0" width="32" height="128" fill="#0f0"/></svg>)";

// Each key is a pair of the fraction of the clip and a value. Lift counts in the figure's own
// heights and lean in degrees, so bob rises by one full height at the end of its first second.
constexpr std::string_view kStyle = R"({
  "idle": {"seconds": 1, "loop": true},
  "bob": {"seconds": 2, "loop": true, "lift": [[0, 0], [0.5, 1], [1, 0]]},
  "fall": {"seconds": 1, "lean": [[0, 0], [1, -90]]}
})";

class CutoutTest : public GraphicsTest {
 protected:
  // Both files are in place from launch, before any test builds a figure that loads them.
  void OnLaunch() override {
    GraphicsTest::OnLaunch();
    WriteContent("Test/Figure.svg", kFigure);
    WriteContent("Test/Style.meshanim", kStyle);
  }

  // At a height of 2 the 64 by 128 picture is 1 wide, centred on the feet. Points at x = -0.3 and
  // 0.3 with y = 1 therefore fall well inside its two halves.
  Ref<SceneObject> AddFigure(float yaw) {
    return Build(fmt::format(R"({{"rotation": [0, {}, 0], "components": {{
                                 "MeshAnimator": {{"animation": "Test/Style"}},
                                 "CutoutRenderer": {{"sprite": "Test/Figure", "height": 2}}}}}})",
                             yaw));
  }
  /// The camera looks along z at the figure's feet, which stand at the screen's middle.
  Color Seen(const Picture& picture, float x, float y) const {
    // At 10 units a view that opens 30 degrees to each side of its middle is 2 * 10 * tan 30,
    // about 11.5 units high; the screen's height divided by that is the scale.
    const float pixelsPerUnit = kScreen.y / (2 * 10 * std::tan(30 * kDegToRad));
    return picture.At(RoundToInt(kScreen.x / 2 + x * pixelsPerUnit),
                      RoundToInt(kScreen.y / 2 + y * pixelsPerUnit));
  }
};

TEST_F(CutoutTest, LooksTheWayItsObjectFaces) {
  AddCamera();
  const Ref<SceneObject> figure = AddFigure(90);
  Picture picture = Capture();
  EXPECT_TRUE(Near(Seen(picture, -0.3f, 1), kRed));
  EXPECT_TRUE(Near(Seen(picture, 0.3f, 1), kGreen));
  // Just below the feet there is only background, which shows that the figure stands on its pivot.
  EXPECT_TRUE(Near(Seen(picture, 0, -0.5f), kBlack));

  // Turned the other way the figure is mirrored, so the colours change sides.
  figure->SetRotation(Yaw(-90));
  picture = Capture();
  EXPECT_TRUE(Near(Seen(picture, -0.3f, 1), kGreen));
  EXPECT_TRUE(Near(Seen(picture, 0.3f, 1), kRed));
  // Facing the camera, or away from it, it keeps the way that it looked.
  figure->SetRotation(Yaw(180));
  EXPECT_TRUE(Near(Seen(Capture(), -0.3f, 1), kGreen));
}

TEST_F(CutoutTest, MovesAsItsAnimatorPlays) {
  AddCamera();
  const Ref<SceneObject> figure = AddFigure(90);
  const Ref<MeshAnimator> animator = figure->GetComponent<MeshAnimator>();
  EXPECT_EQ(animator->CurrentClip(), "idle");

  animator->Play("bob");
  Advance(1);
  // Halfway through, it has risen by its own height.
  Picture picture = Capture();
  // Lifted by its height of 2, the figure spans y from 2 to 4, which leaves 1 empty and puts 3 in
  // its middle.
  EXPECT_TRUE(Near(Seen(picture, 0.3f, 1), kBlack));
  EXPECT_TRUE(Near(Seen(picture, 0.3f, 3), kGreen));

  // Paused, it holds its frame; resumed, it goes on from there.
  animator->Pause();
  Advance(1);
  // Had the clip run on through this second, it would have ended with the figure back on the
  // ground.
  EXPECT_TRUE(Near(Seen(Capture(), 0.3f, 3), kGreen));
  animator->RestartAnim();
  // One more second completes the clip and brings the figure down. A clip begun anew would be at
  // its highest point now.
  Advance(1);
  EXPECT_TRUE(Near(Seen(Capture(), 0.3f, 1), kGreen));

  // A clip that does not loop holds its end: here lying on its back.
  animator->Play("fall");
  Advance(3);
  picture = Capture();
  // It faced right, so leaning back by 90 degrees lays the head to the left: x runs from -2 to 0
  // and y from -0.5 to 0.5, with the green front on top and the red back beneath.
  EXPECT_TRUE(Near(Seen(picture, 0.3f, 1.5f), kBlack));
  EXPECT_TRUE(Near(Seen(picture, -1, 0.25f), kGreen));
  EXPECT_TRUE(Near(Seen(picture, -1, -0.25f), kRed));
}

TEST_F(CutoutTest, AnUnknownClipIsLoggedAndChangesNothing) {
  const Ref<MeshAnimator> animator = AddFigure(90)->GetComponent<MeshAnimator>();
  animator->Play("fly");
  EXPECT_EQ(animator->CurrentClip(), "idle");
  EXPECT_TRUE(WasLogged("there is no clip fly"));
  // A wrong name given to Play is only logged and the current clip goes on, but one written in the
  // content stops the object from being built.
  EXPECT_THROW(
      Build(R"({"components": {"MeshAnimator": {"animation": "Test/Style", "defaultClip": "fly"}}})"),
      ContentError);
}

class MeshAnimationTest : public EngineTest {};

TEST_F(MeshAnimationTest, ClipsLoopOrHoldAndABaseLendsWhatIsNotNamed) {
  WriteContent("Test/Base.meshanim", R"({"idle": {"seconds": 2, "loop": true, "lift": [[0, 0], [1, 1]]},
                                         "dead": {"seconds": 1, "lift": [[0, 0], [1, 2]]}})");
  // The clip idle is named here with its length alone, so it keeps the loop and lift of the base,
  // and dead is taken over whole.
  WriteContent("Test/Own.meshanim", R"({"base": "Test/Base", "idle": {"seconds": 4}})");
  const Asset<MeshAnimation> own = Resources::Load<MeshAnimation>("Test/Own");
  const MeshClip* idle = own->Find("idle");
  const MeshClip* dead = own->Find("dead");
  ASSERT_TRUE(idle && dead);
  const auto liftAt = [](const MeshClip& clip, float seconds) {
    return clip.Sample(seconds).rows[0].shift.y;
  };
  EXPECT_EQ(idle->seconds, 4);
  EXPECT_TRUE(idle->loops);
  // At 2 of 4 seconds the lift is halfway, 0.5, and 6 seconds wrap round to the same moment. The
  // clip dead does not loop: it reaches 1 at its middle and holds its final 2 at 7 seconds.
  EXPECT_NEAR(liftAt(*idle, 2), 0.5f, 1e-3f);
  EXPECT_NEAR(liftAt(*idle, 6), 0.5f, 1e-3f);
  EXPECT_NEAR(liftAt(*dead, 0.5f), 1, 1e-3f);
  EXPECT_NEAR(liftAt(*dead, 7), 2, 1e-3f);
  EXPECT_EQ(own->Find("walk"), nullptr);
}

TEST_F(MeshAnimationTest, EveryStyleHasTheFourClips) {
  for (std::string_view style : {"Walk", "Hop", "Hover", "Prowl", "Stomp"}) {
    // These styles come from the content as it stands, not from files written by the test, so a
    // new style has to be added to the list to be checked.
    const Asset<MeshAnimation> animation = Resources::Load<MeshAnimation>(fmt::format("Meshes/{}", style));
    for (std::string_view clip : {"idle", "move", "dead", "relive"}) {
      EXPECT_NE(animation->Find(clip), nullptr) << style << " " << clip;
    }
    EXPECT_TRUE(animation->Find("idle")->loops && animation->Find("move")->loops) << style;
    EXPECT_FALSE(animation->Find("dead")->loops || animation->Find("relive")->loops) << style;
  }
}

TEST_F(MeshAnimationTest, RefusesWhatItCannotBake) {
  // The last entry is written as Bad4 and names itself as its base, a loop that must be refused
  // and not followed. It has to stay at index 4, or it would point at another file and test
  // something else.
  const std::string_view bad[] = {
      R"({"idle": {"seconds": 0}})", R"({"idle": {"spin": 1}})", R"({"idle": {"lift": "high"}})",
      R"({"base": "Test/Missing"})", R"({"base": "Test/Bad4"})",
  };
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    WriteContent(fmt::format("Test/Bad{}.meshanim", i), bad[i]);
    EXPECT_THROW(Resources::Load<MeshAnimation>(fmt::format("Test/Bad{}", i)), ContentError) << bad[i];
  }
}

}  // namespace
}  // namespace drevomil
