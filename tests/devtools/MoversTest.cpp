/*
 * Checks small movement components under held arrow keys, shifted targets and passing time, in
 * scenes built from JSON text. An injected key stays down until it is released, so HoldFor1Second
 * pairs each press with a release and gives both a frame. The cases with a move time advance
 * slightly more than it, so that one jump falls due each time. Distances that depend on frame
 * edges are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "devtools/ArrowKeyMovement.h"
#include "devtools/DemoTargetMover.h"
#include "devtools/ExampleGameController.h"
#include "devtools/PlayerControl.h"
#include "devtools/TargetFollower.h"
#include "engine/window/Input.h"
#include "support/devtools/DevtoolsTest.h"

namespace drevomil {
namespace {

class Movers : public DevtoolsTest {
 protected:
  /// Holds the keys down for exactly one second of frames.
  void HoldFor1Second(std::initializer_list<Key> keys) {
    for (const Key key : keys) Input::InjectKey(key, true);
    Step();  // The press shows in this frame.
    Step(60);
    for (const Key key : keys) Input::InjectKey(key, false);
    // The release gets a frame too, so that a following hold does not start with these keys still
    // down.
    Step();
  }
};

TEST_F(Movers, ArrowKeysMoveInTheXYPlaneTheWorldsOrTheObjectsOwn) {
  const Ref<SceneObject> player = Build(R"({"components": {"PlayerControl": {"_speed": 2}}})");
  // Turned a quarter about z, so that its own up is the world's left.
  const Ref<SceneObject> box =
      Build(R"({"rotation": [0, 0, 90], "components": {"ArrowKeyMovement": {"speed": 3}}})");
  // Each axis moves at full speed, as the diagonal is not scaled down: a second at speed 2 gives 2
  // on x and 2 on y.
  HoldFor1Second({Key::Up, Key::Right});
  // One frame of the two held keys falls outside the measured second, at the press.
  EXPECT_NEAR(player->Position().x, 2, 0.1f);
  EXPECT_NEAR(player->Position().y, 2, 0.1f);
  EXPECT_FLOAT_EQ(player->Position().z, 0);
  EXPECT_LT(Distance(player->Forward(), Normalized(Vector3(1, 1, 0))), 1e-4f);
  // The box moves along its own axes: its up is the world's -x and its right the world's +y, so
  // speed 3 takes it to (-3, 3).
  EXPECT_NEAR(box->Position().x, -3, 0.1f);
  EXPECT_NEAR(box->Position().y, 3, 0.1f);

  // Up and down cancel out: the player neither moves nor turns.
  const Vector3 before = player->Position();
  const Quaternion facing = player->Rotation();
  HoldFor1Second({Key::Up, Key::Down});
  EXPECT_EQ(player->Position(), before);
  EXPECT_EQ(player->Rotation(), facing);
}

TEST_F(Movers, ADemoTargetJumpsRoundItsPlacesPassingOverOnesThatAreGone) {
  const Ref<SceneObject> scene = Build(R"({"children": [
      {"name": "P0", "position": [1, 0, 0]}, {"name": "P1", "position": [2, 0, 0]}, {"name": "P2", "position": [3, 0, 0]},
      {"name": "Mover", "components": {"DemoTargetMover": {"positions": ["#P0", "#P1", "#P2"], "moveTime": 1}}}]})");
  const Ref<SceneObject> mover = scene->Find("Mover");
  const Ref<DemoTargetMover> demo = mover->GetComponent<DemoTargetMover>();
  Step();
  EXPECT_FLOAT_EQ(mover->Position().x, 1);
  // The list still has three entries after this; the middle one now refers to an object that is
  // gone.
  Destroy(scene->Find("P1"));
  Advance(1.01f);
  // The turn of the missing place is taken, and the mover stays where it was.
  EXPECT_EQ(demo->positionIndex, 1);
  EXPECT_FLOAT_EQ(mover->Position().x, 1);
  Advance(1.01f);
  EXPECT_FLOAT_EQ(mover->Position().x, 3);
  Advance(1.01f);
  EXPECT_EQ(demo->positionIndex, 0);
  // An index below zero wraps round to the end, so -1 of three places is 2.
  demo->JumpTo(-1);
  EXPECT_EQ(demo->positionIndex, 2);
}

TEST_F(Movers, ADemoTargetWithoutPlacesSwitchesItselfOff) {
  const Ref<SceneObject> mover = Build(R"({"position": [5, 0, 0], "components": {"DemoTargetMover": {}}})");
  Advance(6);
  // With no place to jump to, the component turns itself off and the object keeps its x of 5.
  EXPECT_FALSE(mover->GetComponent<DemoTargetMover>()->IsEnabled());
  EXPECT_FLOAT_EQ(mover->Position().x, 5);
}

TEST_F(Movers, AFollowerStopsShortOfItsTargetButKeepsFacingIt) {
  const Ref<SceneObject> scene = Build(R"({"children": [{"name": "Target", "position": [0, 0, 10]},
      {"name": "Follower", "components": {"TargetFollower": {"Target": "#Target"}}}]})");
  const Ref<SceneObject> follower = scene->Find("Follower");
  const Ref<SceneObject> target = scene->Find("Target");
  Advance(2);
  // Six units in two seconds is a speed of 3, or 0.05 a frame.
  EXPECT_NEAR(follower->Position().z, 6, 0.1f);
  Advance(5);
  const float stopped = Distance(follower->Position(), target->Position());
  // It halts once it is nearer than 2, so it rests at most about one frame's step inside that
  // distance.
  EXPECT_LT(stopped, 2);
  EXPECT_GT(stopped, 1.9f);

  // The target is now 1.5 to the left at the same z, which is within the stopping distance, so the
  // follower may turn but must not move.
  target->SetPosition({-1.5f, 0, follower->Position().z});
  Step(3);
  EXPECT_LT(Distance(follower->Forward(), -kRight), 1e-4f);
  EXPECT_NEAR(follower->Position().z, 8, 0.06f);
}

TEST_F(Movers, TheGameControllerMakesTargetsThatJump) {
  // The template is an empty object, so the mover found on the target below was added by the
  // controller.
  WriteContent("Things/Mark.json", "{}");
  const Ref<SceneObject> director =
      Build(R"({"components": {"ExampleGameController": {"targetPrefab": "Things/Mark"}}})");
  Step(2);
  const Ref<SceneObject> target = director->GetComponent<ExampleGameController>()->CreateTarget();
  EXPECT_EQ(target->Name(), "Mark");
  EXPECT_TRUE(target->GetComponent<DemoTargetMover>());
}

}  // namespace
}  // namespace drevomil
