#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scenes.h"
#include "support/devtools/DevtoolsTest.h"

namespace drevomil {
namespace {

using JointedLimbScene = DevtoolsTest;

/// The worst gap between a joint's turn and its pose's, with the joint taken that many frames later.
float WorstGap(const std::vector<Quaternion>& joint, const std::vector<Quaternion>& pose, int lag) {
  float worst = 0;
  for (std::size_t i = 0; i + lag < joint.size(); ++i)
    worst = std::max(worst, Angle(joint[i + lag], pose[i]));
  return worst;
}

/// The smallest of those gaps over lags of up to half a second.
float BestGap(const std::vector<Quaternion>& joint, const std::vector<Quaternion>& pose) {
  float best = 180;
  for (int lag = 0; lag <= 30; ++lag) best = std::min(best, WorstGap(joint, pose, lag));
  return best;
}

TEST_F(JointedLimbScene, TheArmSwingsAfterItsAnimatedPose) {
  Scenes::LoadNow("JointedLimb");
  const Ref<SceneObject> upper = Scenes::FindByName("Upper");
  const Ref<SceneObject> fore = Scenes::FindByName("Fore");
  const Ref<SceneObject> upperPose = Scenes::FindByName("UpperPose");
  const Ref<SceneObject> forePose = Scenes::FindByName("ForePose");
  Advance(3);
  std::vector<Quaternion> arm, armPose, forearm, forearmPose;
  float widest = 0;
  // One whole swing of the pose.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    arm.push_back(upper->Rotation());
    armPose.push_back(upperPose->LocalRotation());
    forearm.push_back(Inverse(upper->Rotation()) * fore->Rotation());
    forearmPose.push_back(forePose->LocalRotation());
    widest = std::max(widest, Angle(upper->Rotation(), kNoRotation));
  }
  // The pose swings 50 degrees either way and the forearm 70 on it; the joints follow a moment later, pulled
  // down a little by gravity.
  EXPECT_GT(widest, 35);
  EXPECT_LT(BestGap(arm, armPose), 15);
  EXPECT_LT(BestGap(forearm, forearmPose), 22);
}

}  // namespace
}  // namespace drevomil
