#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "profile/GuideManager.h"
#include "profile/UserData.h"
#include "support/ui/BattleMenuTest.h"
#include "ui/hub/ComplianceFlow.h"
#include "ui/meta/MapPanel.h"

namespace drevomil {
namespace {

/// The platform's start-up, letting the player in at once.
class OpenStartup : public IStartupServices {
 public:
  void PreInitSDK() override {}
  void InitSDK() override {}
  void Login(std::function<void()> done) override { done(); }
};

class FirstLaunchTest : public BattleMenuTest {
 protected:
  void SetUp() override {
    startupFlow = ComplianceFlow::DoComplianceProgress;
    BattleMenuTest::SetUp();
  }
  void OnLaunch() override {
    BattleMenuTest::OnLaunch();
    StartupServices.Connect(startup);
  }

  OpenStartup startup;
};

TEST_F(FirstLaunchTest, ANewPlayerFollowsTheTutorialFromTheAgreementIntoABattleAndBackToTheTalents) {
  Step(2);
  finger.Tap("VerifyMessageBox/Yes");
  Step(2);
  ASSERT_EQ(Menu()->state, GameState::Ready);

  // Each step's overlay lies over the screen and lets the pointed control be pressed through it.
  EXPECT_TRUE(GuideManager->IsGuiding);
  finger.Tap("MainScreen/Start");
  finger.Tap("RolePanel/Activated/Use");
  finger.Tap(Ref<SceneObject>(&Menu()->mapPanel->Items()[0][0]->Object()));
  ASSERT_TRUE(Menu()->CurrentBigMapInfo);
  EXPECT_EQ(Menu()->CurrentBigMapInfo->Id, 10001);

  StepUntil([this] { return InBattle(); });
  Leave();
  // Back at the main menu the tutorial points at the talents.
  EXPECT_EQ(GuideManager->currentInfo, 1010);
  EXPECT_TRUE(GuideManager->IsGuiding);
}

}  // namespace
}  // namespace drevomil
