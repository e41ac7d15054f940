#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/GameDataManager.h"
#include "engine/widgets/Widget.h"
#include "profile/GuideManager.h"
#include "profile/UserData.h"
#include "profile/components/GuidePanel.h"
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

  /// The middle of the overlay's ring and that of the control that it points at, after the ring has settled.
  std::pair<Vector2, Vector2> RingAndControl(std::string_view control) {
    Step(30);
    const Ref<SceneObject> overlay = Menu()->guidePanel->guideInstance;
    if (!overlay || !overlay->Find("Target")) return {};
    return {Widget::Of(*overlay->Find("Target")).ScreenRect().Center(),
            Widget::Of(*FindWidget(control)).ScreenRect().Center()};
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
  // The ring lies on the middle of the control, whatever the control hangs by.
  for (const char* control : {"MainScreen/Start", "RolePanel/Activated/Use"}) {
    const auto [ring, middle] = RingAndControl(control);
    EXPECT_LT(glm::length(ring - middle), 1.0f) << control;
    finger.Tap(control);
  }
  finger.Tap(Ref<SceneObject>(&Menu()->mapPanel->Items()[0][0]->Object()));
  ASSERT_TRUE(Menu()->CurrentBigMapInfo);
  EXPECT_EQ(Menu()->CurrentBigMapInfo->Id, 10001);

  StepUntil([this] { return InBattle(); });
  Leave();
  // Back at the main menu the tutorial points at the talents.
  EXPECT_EQ(GuideManager->currentInfo, 1010);
  EXPECT_TRUE(GuideManager->IsGuiding);
  // Its control stands at the screen's edge; the advice beside it stays on the screen.
  const auto [ring, middle] = RingAndControl("MainScreen/Talent");
  EXPECT_LT(glm::length(ring - middle), 1.0f);
  const Rect tip = Widget::Of(*Menu()->guidePanel->guideInstance->Find("Target/Tip")).ScreenRect();
  const Rect screen = Widget::Of(*Menu()->guidePanel->guideInstance).ScreenRect();
  EXPECT_GE(tip.min.x, screen.min.x - 0.5f);
  EXPECT_LE(tip.max.x, screen.max.x + 0.5f);
}

}  // namespace
}  // namespace drevomil
