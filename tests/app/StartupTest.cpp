#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "core/CorePort.h"
#include "engine/scene/Scenes.h"
#include "platform/AdAdapter.h"
#include "platform/AdEvents.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "platform/PlatformPort.h"
#include "profile/UserData.h"
#include "services/AntiAddiction.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Finger.h"
#include "ui/hub/ComplianceFlow.h"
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

/// A real-name service that lets the player in only when the test says so.
class HeldAntiAddiction : public IAntiAddiction {
 public:
  void Setup(AntiAddictionCallback callback) override { answer = std::move(callback); }
  void Configure(const AntiAddictionSettings&) override {}
  void Login(const std::string&, int) override { ++logins; }
  void Stop() override {}
  void Resume() override {}

  AntiAddictionCallback answer;
  int logins = 0;
};

class HeldLoginThreadedTest : public StartupThreadedTest {
 protected:
  void OnLaunch() override {
    engine->SetScreenSize({1080, 1920});
    WireServices();
    AntiAddiction.Connect(service);
    StartShell();
    Scenes::LoadNow("Main");
  }

  HeldAntiAddiction service;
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
  // The menus' rewarded videos load and retry through these, whatever scene is loaded.
  EXPECT_TRUE(AdEvents::Instance());
  EXPECT_TRUE(AdAdapter::Instance());

  Relaunch();
  ASSERT_TRUE(Reaches(GameState::Ready));
  EXPECT_FALSE(AgreementShown());
}

TEST_F(HeldLoginThreadedTest, TheMenuWaitsForTheLoginAndEveryRequestIsAnsweredByTheOneLogin) {
  Advance(2);
  finger.Tap("VerifyMessageBox/Yes");
  Advance(2);
  ASSERT_EQ(service.logins, 1);
  int answered = 0;
  StartupServices->Login([&answered] { ++answered; });
  service.answer(AntiAddictionCodes::kWindowShown, "");
  Advance(1);
  EXPECT_EQ(GameMenu::Instance()->state, GameState::Init);
  EXPECT_EQ(answered, 0);

  service.answer(AntiAddictionCodes::kLoginSucceeded, "");
  ASSERT_TRUE(Reaches(GameState::Ready));
  EXPECT_EQ(answered, 1);
  StartupServices->Login([&answered] { ++answered; });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(service.logins, 1);
}

}  // namespace
}  // namespace drevomil
