/*
 * Builds small jointed bodies from JSON scene text, steps the physics and compares where the
 * bodies end up with poses worked out by hand. One fixture hangs a driven arm from a kinematic
 * shoulder, for the animation controller and the two target-rotation helpers. A second fixture,
 * derived from it, sets up pairs of boxes for the code that works out anchors, motions and limits.
 * Joint settings are read straight after the call, and time is advanced only where the body must
 * also be seen to follow, turn or hold.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/tools/AddsustainingForce.h"
#include "battle/tools/AnimationController.h"
#include "battle/tools/BattleToolsComponents.h"
#include "battle/tools/ConfigurableJointExtensions.h"
#include "battle/tools/GameHelperJoints.h"
#include "engine/assets/ContentError.h"
#include "engine/physics/Collider.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

class JointTools : public EngineTest {
 protected:
  // The scenes below name components such as AnimationController in their JSON, so the types have
  // to be registered before a scene is built.
  void Configure(EngineOptions& options) override { RegisterBattleToolsComponents(options.components); }

  /// A kinematic shoulder and an arm hanging from it by a driven joint, with the arm's fields added.
  Ref<SceneObject> BuildArm(std::string_view armComponents, std::string_view jointFields = "") {
    // Doubled braces are fmt's escape for a single one. The first bare {} lies inside the
    // ConfigurableJoint and the second just after it, so both arguments must begin with a comma
    // unless they are empty. The anchor lies 0.5 above the arm's centre at y = 2, which puts the
    // joint at y = 2.5.
    return Build(fmt::format(R"({{"children": [
        {{"name": "Shoulder", "layer": "BodyPart", "position": [0, 3, 0],
          "components": {{"SphereCollider": {{"radius": 0.2}}, "Rigidbody": {{"isKinematic": true}}}}}},
        {{"name": "Target", "rotation": [0, 0, 20]}},
        {{"name": "Arm", "layer": "BodyPart", "position": [0, 2, 0], "components": {{
          "CapsuleCollider": {{"radius": 0.1, "height": 1}},
          "Rigidbody": {{"useGravity": false}},
          "ConfigurableJoint": {{"connectedBody": "#Shoulder", "anchor": [0, 0.5, 0], "xMotion": "Locked",
            "yMotion": "Locked", "zMotion": "Locked", "rotationDriveMode": "Slerp",
            "slerpDrive": {{"positionSpring": 60, "positionDamper": 6}}{}}}{}}}}}]}})",
                             jointFields, armComponents));
  }
};

TEST_F(JointTools, ALimbFollowsItsAnimatedTargetWhenTheTurnIsInverted) {
  // A joint's drive turns the body against its target, so only the inverted controller follows.
  for (const bool invert : {true, false}) {
    const Ref<SceneObject> rig = BuildArm(fmt::format(
        R"(, "AnimationController": {{"animationTarget": "#Target", "invertRotation": {}}})", invert));
    const Ref<SceneObject> arm = rig->Find("Arm");
    const Ref<SceneObject> target = rig->Find("Target");
    // The target still has its 20 degree roll during this second, and the arm must not copy it:
    // only turns away from that first pose count.
    Advance(1);
    // The target's first pose is the limb's rest, whatever it is.
    EXPECT_LT(Angle(arm->Rotation(), kNoRotation), 1) << invert;

    for (int frame = 1; frame <= 60; ++frame) {
      // Multiplying on the left turns the target about the parent's x axis and keeps the roll
      // underneath. Frame 60 gives 60 * 0.8 = 48 degrees, the angle expected of the arm below.
      target->SetLocalRotation(AngleAxis(frame * 0.8f, kRight) * Euler(0, 0, 20));
      Step();
    }
    Advance(2);
    const Quaternion expected = AngleAxis(invert ? 48 : -48, kRight);
    EXPECT_LT(Angle(arm->Rotation(), expected), 3) << invert;
    // Still hanging from the shoulder.
    EXPECT_LT(Distance(arm->TransformPoint({0, 0.5f, 0}), Vector3(0, 2.5f, 0)), 0.05f) << invert;
    // The next round builds its rig in the same place, so this one has to be gone first.
    Destroy(rig);
    Step();
  }
}

TEST_F(JointTools, ALocalTargetBringsTheLimbToThatRotationWhateverItsJointAxes) {
  // The same target is tried in three joint frames, since the helper has to convert it into the
  // joint's own axes. The last secondary axis, (1, 0, 1), is not of unit length.
  const char* axes[] = {R"(, "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0])",
                        R"(, "axis": [0, 0, 1], "secondaryAxis": [0, 1, 0])",
                        R"(, "axis": [0, 1, 0], "secondaryAxis": [1, 0, 1])"};
  for (const char* joint : axes) {
    const Ref<SceneObject> rig = BuildArm("", joint);
    const Ref<SceneObject> arm = rig->Find("Arm");
    Step();
    const Quaternion wanted = Euler(30, 0, -25);
    // The last argument is the arm's rotation at this moment, before the drive has begun to turn
    // it towards the new target.
    ConfigurableJointExtensions::SetTargetRotationLocal(*arm->GetComponent<ConfigurableJoint>(), wanted,
                                                        arm->LocalRotation());
    Advance(3);
    EXPECT_LT(Angle(arm->LocalRotation(), wanted), 3) << joint;
    Destroy(rig);
    Step();
  }
}

TEST_F(JointTools, TargetsGivenInTheWrongSpaceAreReported) {
  const Ref<SceneObject> rig = BuildArm("");
  ConfigurableJoint& joint = *rig->Find("Arm")->GetComponent<ConfigurableJoint>();
  // Each helper accepts one setting of configuredInWorldSpace. This call meets the flag as the
  // scene left it, and the local version is called once the flag has been set.
  ConfigurableJointExtensions::SetTargetRotation(joint, kNoRotation, kNoRotation, kNoRotation);
  ExpectError("SetTargetRotation must be used with joints that are configured in world space.");
  joint.configuredInWorldSpace = true;
  ConfigurableJointExtensions::SetTargetRotationLocal(joint, kNoRotation, kNoRotation);
  ExpectError("SetTargetRotationLocal should not be used with joints that are configured in world space.");
}

TEST_F(JointTools, ASustainedForceKeepsAcceleratingItsBody) {
  const Ref<SceneObject> ball = Build(R"({"components": {"SphereCollider": {},
      "Rigidbody": {"mass": 2, "useGravity": false}, "AddsustainingForce": {"Force": [4, 0, 0]}}})");
  Advance(1);
  // A force of 4 on a mass of 2 accelerates by 2 a second, so one second from rest gives a speed
  // of 2.
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->Velocity().x, 2, 0.1f);
  // With no Rigidbody beside it and no Force given, the component is refused while the scene is
  // being built.
  EXPECT_THROW(Build(R"({"components": {"AddsustainingForce": {}}})"), ContentError);
}

/// Two boxes one above the other: a chest and its head, or parts that no known pair names.
class RagdollJoints : public JointTools {
 protected:
  Ref<SceneObject> BuildPair(std::string_view parent, std::string_view child, Vector3 childAt) {
    // The parent's name is used twice, as its own name and as the joint's connectedBody reference,
    // so the two always agree.
    const Ref<SceneObject> pair = Build(fmt::format(R"({{"children": [
        {{"name": "{}", "layer": "BodyPart", "position": [0, 1, 0],
          "components": {{"BoxCollider": {{}}, "Rigidbody": {{"isKinematic": true}}}}}},
        {{"name": "{}", "layer": "BodyPart", "position": [{}, {}, {}], "components": {{
          "BoxCollider": {{"size": 0.6}}, "Rigidbody": {{}}, "ConfigurableJoint": {{"connectedBody": "#{}"}}}}}}]}})",
                                                    parent, child, childAt.x, childAt.y, childAt.z, parent));
    return pair;
  }
};

TEST_F(RagdollJoints, AKnownPairIsAnchoredWhereItsRayMeetsTheChild) {
  const Ref<SceneObject> pair = BuildPair("Chest", "Head", {0, 2, 0});
  const Ref<SceneObject> head = pair->Find("Head");
  ConfigurableJoint& joint = *head->GetComponent<ConfigurableJoint>();
  GameHelper::ToDynamic(joint);
  // "Chest_Head" points up: from the chest's centre to the underside of the head.
  EXPECT_LT(Distance(joint.anchor, Vector3(0, -0.3f, 0)), 1e-4f);
  // The head's box is 0.6 high and centred at y = 2, so its underside is at 1.7. That is 0.3 below
  // the head's centre and 0.7 above the chest's, which is at y = 1.
  EXPECT_LT(Distance(joint.connectedAnchor, Vector3(0, 0.7f, 0)), 1e-4f);
  EXPECT_EQ(joint.xMotion, JointMotion::Locked);
  EXPECT_EQ(joint.angularXMotion, JointMotion::Limited);
  EXPECT_EQ(joint.angularYMotion, JointMotion::Locked);
  EXPECT_FLOAT_EQ(joint.lowAngularXLimit, -45);
  EXPECT_FLOAT_EQ(joint.highAngularXLimit, 45);
  EXPECT_EQ(joint.rotationDriveMode, RotationDriveMode::Slerp);
  EXPECT_EQ(joint.projectionMode, JointProjectionMode::PositionAndRotation);
  EXPECT_FALSE(joint.autoConfigureConnectedAnchor);

  // The head hangs on at that point under gravity.
  Advance(2);
  // The chest is kinematic and stays put, so its connected anchor remains at 1 + 0.7 = 1.7 in the
  // world.
  EXPECT_LT(Distance(head->TransformPoint(joint.anchor), Vector3(0, 1.7f, 0)), 0.05f);
}

TEST_F(RagdollJoints, AnUnknownPairFallsBackOnTheParentsNearestPoint) {
  // Side by side, so that neither upright ray meets the other box.
  const Ref<SceneObject> pair = BuildPair("Arm", "Hand", {1.5f, 1.2f, 0});
  ConfigurableJoint& joint = *pair->Find("Hand")->GetComponent<ConfigurableJoint>();
  GameHelper::ToDefault(joint);
  const Vector3 world = pair->Find("Arm")->TransformPoint(joint.connectedAnchor);
  // The arm's box reaches from -0.5 to 0.5 in x and from 0.5 to 1.5 in y. Clamping the hand's
  // centre (1.5, 1.2, 0) to it changes only x, which gives (0.5, 1.2, 0).
  EXPECT_LT(Distance(world, Vector3(0.5f, 1.2f, 0)), 1e-4f);
  EXPECT_EQ(joint.angularXMotion, JointMotion::Locked);

  // The version for any shape names the keys that it missed.
  GameHelper::GenerateJointAnchor(joint, *pair->Find("Arm")->GetComponent<Collider>(),
                                  *pair->Find("Hand")->GetComponent<Collider>());
  // The pair is looked up both ways round, child first and parent first, and each miss is logged.
  EXPECT_TRUE(WasLogged("Hand_Arm not exists"));
  EXPECT_TRUE(WasLogged("Arm_Hand not exists"));
}

TEST_F(RagdollJoints, ALimbWithoutAParentIsFreeAndAnchoredHalfItsHeightUp) {
  const Ref<SceneObject> limb =
      Build(R"({"position": [0, 2, 0], "components": {"BoxCollider": {"size": [1, 2, 1]},
      "Rigidbody": {"useGravity": false}, "ConfigurableJoint": {}}})");
  ConfigurableJoint& joint = *limb->GetComponent<ConfigurableJoint>();
  GameHelper::ToDefault(joint);
  EXPECT_EQ(joint.xMotion, JointMotion::Free);
  // The box is 2 high, so half its height is 1, measured in the limb's own space and not from its
  // world position at y = 2.
  EXPECT_LT(Distance(joint.anchor, Vector3(0, 1, 0)), 1e-4f);
  EXPECT_EQ(joint.connectedAnchor, joint.anchor);
}

}  // namespace
}  // namespace drevomil
