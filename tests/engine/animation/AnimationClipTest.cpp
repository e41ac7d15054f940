/*
 * Checks how a clip turns keyed tracks into poses and which clips are refused. Most tests write a
 * clip as JSON, load it through Resources and call Sample on an object with a time, which sets the
 * pose directly without any frame being stepped. A clip can be faulty by itself, which shows when
 * it loads, or fail to fit an object, which shows when a player with that clip is built.
 */
#include "engine/animation/AnimationClip.h"

#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "support/engine/Animated.h"

namespace drevomil {
namespace {

class AnimationClipTest : public AnimatedTest {
 protected:
  // A clip that has loaded is remembered under its path, so a test can get only one good clip from
  // here: a second text would be written, but the first clip returned.
  Asset<AnimationClip> Clip(std::string_view json) {
    WriteContent("Clips/Test.json", json);
    return Resources::Load<AnimationClip>("Clips/Test");
  }
};

// An ease shapes the stretch that ends at its key. At 1 s x is linearly halfway from 0 to 2. At 2
// s the last stretch is half over, and InQuad makes that 0.5 * 0.5 = 0.25 of 4, so y is 1.
TEST_F(AnimationClipTest, BlendsBetweenKeysWithTheLaterKeysEase) {
  const Asset<AnimationClip> clip = Clip(R"({"tracks": [{"position": [
      [0.5, [0, 0, 0]], [1.5, [2, 0, 0]], [2.5, [2, 4, 0], "InQuad"]]}]})");
  // No length is written, so the time of the last key gives it.
  EXPECT_FLOAT_EQ(clip->length, 2.5f);
  const Ref<SceneObject> object = SceneObject::Create("Object");
  const std::pair<float, Vector3> cases[] = {
      {0, {0, 0, 0}},                                     // The first key holds until its time.
      {1, {1, 0, 0}}, {1.5f, {2, 0, 0}}, {2, {2, 1, 0}},  // A quarter of the way, eased in.
      {9, {2, 4, 0}},                                     // The last key holds after it.
  };
  for (const auto& [time, expected] : cases) {
    clip->Sample(*object, time);
    EXPECT_NEAR(Distance(object->LocalPosition(), expected), 0, 1e-5f) << time;
  }
}

// 0 and 360 degrees are the same orientation, so blending orientations would leave the object
// still. Blending the angles gives 0.25 * 360 = 90 degrees after a quarter.
TEST_F(AnimationClipTest, RotationsBlendAsNumbersSoThatAFullTurnTurns) {
  const Asset<AnimationClip> clip =
      Clip(R"({"tracks": [{"rotation": [[0, [0, 0, 0]], [1, [0, 360, 0]]], "scale": [[0, 1], [1, 3]]}]})");
  const Ref<SceneObject> object = SceneObject::Create("Object");
  for (const auto& [time, yaw] : {std::pair{0.25f, 90.f}, {0.5f, 180.f}, {0.75f, 270.f}}) {
    clip->Sample(*object, time);
    EXPECT_NEAR(EulerAngles(object->LocalRotation()).y, yaw, 1e-3f) << time;
  }
  // The last sample was at 0.75 s: 1 + 0.75 * 2 = 2.5. The single number in a scale key applies to
  // z as well.
  EXPECT_FLOAT_EQ(object->LocalScale().z, 2.5f);
}

TEST_F(AnimationClipTest, SwitchesDescendantsOnAndOffAtTheirKeys) {
  const Asset<AnimationClip> clip =
      Clip(R"({"tracks": [{"path": "Lid/Gem", "active": [[0, true], [0.5, false], [1, true]]}]})");
  const Ref<SceneObject> root = Build(R"({"children": [{"name": "Lid", "children": [{"name": "Gem"}]}]})");
  const Ref<SceneObject> gem = root->Find("Lid/Gem");
  // On and off cannot blend: a key's value holds until the very time of the next one.
  for (const auto& [time, active] : {std::pair{0.49f, true}, {0.5f, false}, {0.99f, false}, {1.f, true}}) {
    clip->Sample(*root, time);
    EXPECT_EQ(gem->IsActiveSelf(), active) << time;
  }
}

TEST_F(AnimationClipTest, TintsEveryTintableAndFadesAloneWithoutTouchingTheColour) {
  const Asset<AnimationClip> clip = Clip(R"({"tracks": [
      {"color": [[0, "#ff0000"], [1, "#0000ff"]]},
      {"path": "Glow", "alpha": [[0, 1], [1, 0]]}]})");
  const Ref<SceneObject> root = Build(
      R"({"components": {"Tinted": {}, "Tinted#2": {}}, "children": [{"name": "Glow", "components": {"Tinted": {}}}]})");
  // The fade has a colour of its own to keep, so only the alpha may differ after sampling.
  root->Find("Glow")->GetComponent<Tinted>()->tint = {0.2f, 0.4f, 0.6f, 1};
  clip->Sample(*root, 0.5f);
  for (const Ref<Tinted>& tinted : root->GetComponents<Tinted>())
    EXPECT_EQ(tinted->tint, (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(root->Find("Glow")->GetComponent<Tinted>()->tint, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(AnimationClipTest, BadClipsAreRefusedWhenTheyLoad) {
  struct Case {
    std::string_view tracks;
    std::string_view cause;
  };
  const Case cases[] = {
      {R"([{"position": [[1, 0], [0.5, 1]]}])", "must not fall"},
      {R"([{"scale": [[-1, 0]]}])", "before the clip's start"},
      {R"([{"alpha": [[0, 1, "Wobbly"]]}])", "expected one of Linear"},
      {R"([{"spin": [[0, 1]]}])", "no such field"},
  };
  // A refused clip is not remembered, so the same path is read anew for each case.
  for (const Case& c : cases) {
    EXPECT_THAT([&] { Clip(fmt::format(R"({{"tracks": {}}})", c.tracks)); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("Clips/Test.json"), testing::HasSubstr(c.cause))))
        << c.tracks;
  }
}

TEST_F(AnimationClipTest, APlayerRefusesClipsThatFindNothingToAnimate) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"path": "Lid", "scale": [[0, 1]]})", "there is no object Lid"},
      {R"({"color": [[0, "#ffffff"]]})", "has nothing to tint"},
  };
  // These clips are well formed and fail only against the object: the first names a child that
  // does not exist, the second an object whose sole component is the player. Doubled braces are
  // literal ones to fmt.
  for (const auto& [track, cause] : cases) {
    const std::string json = fmt::format(
        R"({{"components": {{"Animation": {{"clips": [{{"name": "a", "clip": {{"tracks": [{}]}}}}]}}}}}})",
        track);
    EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(cause)))
        << track;
  }
}

}  // namespace
}  // namespace drevomil
