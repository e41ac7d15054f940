#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "core/CorePort.h"
#include "engine/scene/Scenes.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "platform/PlatformPort.h"
#include "profile/UserData.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Finger.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {
namespace {

/// The game as it starts: every component and every port wired as the program wires them, then the
/// first scene. The outside services answer from their own threads.
class StartupThreadedTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { RegisterGameComponents(options.components); }
  void OnLaunch() override {
    engine->SetScreenSize({1080, 1920});
    WireServices();
    StartShell();
    Scenes::LoadNow("Main");
  }

  bool Reaches(GameState state) {
    return AdvanceUntil([state] { return GameMenu::Instance() && GameMenu::Instance()->state == state; }, 5);
  }
  static bool AgreementShown() { return bool(FindWidget("VerifyMessageBox/Box")); }

  Finger finger{[this] { Step(); }};
};

TEST_F(StartupThreadedTest, AFreshLaunchAsksForTheAgreementOnceAndThenOpensTheMenu) {
  Advance(2);
  ASSERT_TRUE(AgreementShown());
  EXPECT_EQ(GameMenu::Instance()->state, GameState::Init);

  finger.Tap("VerifyMessageBox/Yes");
  ASSERT_TRUE(Reaches(GameState::Ready));
  EXPECT_TRUE(UserData->IsPrivateAgree);
  EXPECT_TRUE(GameLauncher::Instance().IsBooted);
  EXPECT_TRUE(GameLauncher::Instance().isLogined);

  // Outside a battle the lower tiers get the hub's state and the "no battle" answers.
  EXPECT_EQ(PlatformPort->HubStateName(), "Ready");
  EXPECT_FALSE(PlatformPort->IsBattleRunning());
  EXPECT_FALSE(CorePort->IsWorldSuspended());
  EXPECT_EQ(CorePort->HeroPosition(), std::nullopt);
  EXPECT_EQ(CorePort->DelayHost(), Ref<Component>(GameLoader::Instance()));
  EXPECT_EQ(BattlePort->CurrentBigMapInfo(), nullptr);

  Relaunch();
  ASSERT_TRUE(Reaches(GameState::Ready));
  EXPECT_FALSE(AgreementShown());
}

}  // namespace
}  // namespace drevomil
