/*
 * Runs the consent flow that stands between launch and the ready hub, with platform services that
 * record their calls and hold each login open. The tests tap through the agreement box, its
 * refusal warning and its links, and compare the recorded calls with the hub's state. The flow is
 * set before the base set-up, because the base launch step passes it to the hub.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/StaticDatas.h"
#include "engine/widgets/Text.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"
#include "ui/feedback/HyperlinkText.h"
#include "ui/hub/ComplianceFlow.h"

namespace drevomil {
namespace {

/// Records the platform's start-up calls, and keeps the login waiting until the test answers it.
class HeldStartup : public IStartupServices {
 public:
  void PreInitSDK() override { calls.push_back("pre"); }
  void InitSDK() override { calls.push_back("sdk"); }
  void Login(std::function<void()> done) override {
    calls.push_back("login");
    // The callback is kept and not called, so the test chooses when, how often and on which thread
    // the login is answered.
    logins.push_back(std::move(done));
  }

  std::vector<std::string> calls;
  std::vector<std::function<void()>> logins;
};

class ComplianceFlowTest : public MenuTest {
 protected:
  void SetUp() override {
    startupFlow = ComplianceFlow::DoComplianceProgress;
    MenuTest::SetUp();
  }
  void OnLaunch() override {
    // Starts an empty record for each launch, so what is expected after a relaunch covers that
    // launch alone.
    startup = HeldStartup();
    MenuTest::OnLaunch();
    // Connecting after the scene has loaded is early enough, since the flow begins at the hub's
    // first frame.
    StartupServices.Connect(startup);
  }
  bool Ready() { return Menu()->state == GameState::Ready; }
  /// Taps the middle of a link's first character.
  void TapLink(int index) {
    const Ref<HyperlinkText> text =
        FindWidget("VerifyMessageBox/Box/Long/Linked")->GetComponent<HyperlinkText>();
    const Rect area = text->CharacterRects().at(text->Links().at(index).startIndex);
    // The character's rect is in the text's own space, while the finger taps in screen space.
    const Vector3 point = text->Object().TransformPoint(Vector3(area.Center(), 0));
    finger.TapAt(Vector2(point.x, point.y));
  }

  HeldStartup startup;
};

TEST_F(ComplianceFlowTest, ANewPlayerAgreesOnceAndIsLetInWhenTheServiceAnswersThreaded) {
  Step(3);
  EXPECT_EQ(TextOf("VerifyMessageBox/Title"), "温馨提示");
  EXPECT_EQ(TextOf("VerifyMessageBox/Yes"), "同意");
  // Before consent only the pre-initialisation may have run; the SDK and the login wait for the
  // tap.
  EXPECT_EQ(startup.calls, std::vector<std::string>{"pre"});

  finger.Tap("VerifyMessageBox/Yes");
  EXPECT_TRUE(UserData->IsPrivateAgree);
  EXPECT_EQ(startup.calls, (std::vector<std::string>{"pre", "sdk", "login"}));
  Step(3);
  // The login is still unanswered, so frames alone must not open the menu.
  EXPECT_EQ(Menu()->state, GameState::Init);

  // The service answers on a thread of its own, twice; the menu opens once, on the main thread.
  std::thread([done = startup.logins.front()] {
    done();
    done();
  }).join();
  // The thread has been joined, so both answers are in before this frame, which is the one that
  // lets the player in.
  Step();
  EXPECT_TRUE(Ready());

  Relaunch();
  Step(3);
  // The consent is kept across the relaunch: no box appears, yet the services start in the same
  // order as before.
  EXPECT_FALSE(FindWidget("VerifyMessageBox/Box"));
  EXPECT_EQ(startup.calls, (std::vector<std::string>{"pre", "sdk", "login"}));
}

TEST_F(ComplianceFlowTest, DecliningWarnsUntilThePlayerAgreesOrLeaves) {
  Step(3);
  finger.Tap("VerifyMessageBox/No");
  EXPECT_EQ(TextOf("MessageBox/No"), "退出游戏");
  // In the warning, Yes leads back to the agreement and No leaves the game. Neither may record
  // consent.
  finger.Tap("MessageBox/Yes");
  EXPECT_EQ(TextOf("VerifyMessageBox/Yes"), "同意");
  EXPECT_FALSE(UserData->IsPrivateAgree);

  finger.Tap("VerifyMessageBox/No");
  finger.Tap("MessageBox/No");
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_FALSE(UserData->IsPrivateAgree);
  EXPECT_EQ(startup.calls, std::vector<std::string>{"pre"});
}

TEST_F(ComplianceFlowTest, WithoutTheQuitRuleDecliningCountsAsAgreeing) {
  // Both rules are switched off before the first step, because the flow reads its settings once
  // frames run.
  StaticDatas->IsPrivateQuit = false;
  StaticDatas->IsAntiAddict = false;
  Step(3);
  finger.Tap("VerifyMessageBox/No");
  EXPECT_TRUE(UserData->IsPrivateAgree);
  // Without the real-name service there is no login to wait for.
  EXPECT_TRUE(Ready());
  EXPECT_EQ(startup.calls, (std::vector<std::string>{"pre", "sdk"}));
}

TEST_F(ComplianceFlowTest, TheAgreementsLinksOpenThePolicyAndTheTerms) {
  Step(3);
  TapLink(0);
  // The length is in bytes: six characters of three UTF-8 bytes each make 18.
  EXPECT_EQ(TextOf("VerifyMessageBox/Sheet/Linked").substr(0, 18), "《隐私政策》");
  finger.Tap("VerifyMessageBox/Sheet/Close");
  EXPECT_FALSE(FindWidget("VerifyMessageBox/Sheet"));
  TapLink(1);
  EXPECT_EQ(TextOf("VerifyMessageBox/Sheet/Linked").substr(0, 18), "《服务协议》");
}

TEST_F(ComplianceFlowTest, ALaterLaunchSkipsTheFlowWhenItIsNotAlwaysAsked) {
  Step(3);
  finger.Tap("VerifyMessageBox/Yes");
  Relaunch();
  // The hub starts its flow at its first frame, after the tuning values have been read.
  StaticDatas->IsVerifyAlways = false;
  Step(2);
  EXPECT_TRUE(Ready());
  // Even the pre-initialisation is absent, so the whole flow was passed over and not just its box.
  EXPECT_TRUE(startup.calls.empty());
}

}  // namespace
}  // namespace drevomil
