/*
 * Tests the hub that turns the advert service's callbacks and the host's JSON messages into events
 * for the game. Outcomes enter through static functions or OnMessage, pass through the closed and
 * rewarded flags that pair them, and reach the listeners, which write to `heard`. The flags and
 * listeners are static, so they outlive a single request, and several tests check what is left for
 * the next one. The last tests cover remote configuration values.
 */
#include "platform/AdEvents.h"

#include <fmt/format.h>

#include "data/StaticDatas.h"
#include "platform/PlatformDataPort.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdEventsTest : public PlatformTest {
 protected:
  void OnLaunch() override {
    PlatformTest::OnLaunch();
    DataPort.Connect(platformData);
    hub = Make<AdEvents>();
  }

  /// Listens to the rewarded video's outcomes as one request would.
  void Listen(const void* owner) {
    // A listener is known by its owner and a number, so the three made for one request stay
    // distinct.
    AdEvents::SubscribeClosed({owner, 0}, [this] { heard.push_back("closed"); });
    AdEvents::SubscribeRewarded({owner, 1}, [this](std::optional<AdPlacement> placement) {
      heard.push_back(placement ? "rewarded with a placement" : "rewarded");
    });
    AdEvents::Events().onRewardedVideoAdShowSkipedEvent.Subscribe({owner, 2},
                                                                  [this] { heard.push_back("skipped"); });
  }
  void Message(std::string_view method, std::string_view params) {
    // Doubled braces are fmt's way of writing a single one. The values are pasted in unescaped, so
    // they must not contain quotes or backslashes.
    hub->OnMessage(fmt::format(R"({{"method":"{}","params":"{}"}})", method, params));
  }
  // True when neither half of a close and reward pair is still waiting for the other.
  bool PairingIsClear() const { return !AdEvents::Events().isClosed && !AdEvents::Events().isRewarded; }

  PlatformDataPort platformData;
  Ref<AdEvents> hub;
  std::vector<std::string> heard;
  // Only its address counts, as the owner's identity.
  const int request = 0;
};

TEST_F(AdEventsTest, RewardAndCloseInEitherOrderRaiseCloseFirstThenTheRewardOnce) {
  Listen(&request);
  // The reward is held back until the close comes, so the listeners hear the close first in this
  // order too.
  AdEvents::onRewardedVideoAdRewarded();
  AdEvents::onRewardedVideoAdClosed();
  EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
  EXPECT_TRUE(PairingIsClear());

  heard.clear();
  AdEvents::onRewardedVideoAdClosed();
  AdEvents::onRewardedVideoAdRewarded();
  EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
  EXPECT_TRUE(PairingIsClear());
}

TEST_F(AdEventsTest, AClosedVideosRewardOutlastsTheClearingOfItsListeners) {
  Listen(&request);
  AdEvents::onRewardedVideoAdClosed();
  // Takes away the close listener but keeps the reward listener, as this closed video has not been
  // paid yet. The second close is therefore not heard, while the reward is.
  AdEvents::ClearEvents();
  AdEvents::onRewardedVideoAdClosed();
  AdEvents::onRewardedVideoAdRewarded();
  EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));

  // Paired, the reward's listener goes with the rest, and a later request starts clean.
  AdEvents::ClearEvents();
  AdEvents::onRewardedVideoAdRewarded();
  AdEvents::onRewardedVideoAdClosed();
  EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
  const int later = 0;
  // A close that nobody heard must not pair with the reward of the request that starts listening
  // after it.
  AdEvents::onRewardedVideoAdClosed();
  Listen(&later);
  EXPECT_TRUE(PairingIsClear());
}

TEST_F(AdEventsTest, ASkipPaysOnlyARewardThatCameBeforeIt) {
  Listen(&request);
  // The first skip finds no reward and pays nothing. The reward then waits, and the second skip
  // raises its own event before paying it.
  AdEvents::onRewardedVideoAdShowSkip();
  AdEvents::onRewardedVideoAdRewarded();
  AdEvents::onRewardedVideoAdShowSkip();
  EXPECT_THAT(heard, ElementsAre("skipped", "skipped", "rewarded"));
}

TEST_F(AdEventsTest, ARewardWithoutAListenerIsNotRemembered) {
  // With nobody listening the reward is dropped, so the close below has nothing to pay.
  AdEvents::onRewardedVideoAdRewarded();
  Listen(&request);
  AdEvents::onRewardedVideoAdClosed();
  EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(AdEventsTest, RewardedEventsKeepOneListenerAndInterstitialEventsEveryDistinctOne) {
  int calls = 0;
  auto& opened = AdEvents::Events().onRewardedVideoAdOpenedEvent;
  // Each listener adds a different amount, so the sum tells which of them ran. A rewarded event
  // keeps the last subscriber, whatever its key: 10.
  opened.Subscribe({&calls, 0}, [&] { calls += 1; });
  opened.Subscribe({&calls, 0}, [&] { calls += 100; });
  opened.Subscribe({&calls, 1}, [&] { calls += 10; });
  AdEvents::onRewardedVideoAdOpened();
  EXPECT_EQ(calls, 10);

  calls = 0;
  auto& ready = AdEvents::Events().onInterstitialAdReadyEvent;
  ready.Subscribe({&calls, 0}, [&] { calls += 1; });
  // The same key again is ignored here, so 100 never counts, while the other key is added: 1 + 10
  // = 11.
  ready.Subscribe({&calls, 0}, [&] { calls += 100; });
  ready.Subscribe({&calls, 1}, [&] { calls += 10; });
  AdEvents::onInterstitialAdReady();
  EXPECT_EQ(calls, 11);
}

TEST_F(AdEventsTest, HostMessagesRaiseTheirEventsAndNothingElse) {
  Listen(&request);
  Message("OnRewardVideoEvent", "Reward");
  // Neither this nor the interstitial's close may reach the rewarded video's listeners or upset
  // the pairing.
  Message("OnRewardVideoEvent", "Pause");
  Message("OnInterstitialEvent", "Close");
  Message("OnRewardVideoEvent", "Close");
  EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
}

TEST_F(AdEventsTest, AMalformedHugeOrDeepMessageIsRefusedAndChangesNothing) {
  Listen(&request);
  // In turn: no JSON, an array instead of an object, no params, a text of 100000 characters and 50
  // nested arrays.
  const std::vector<std::string> messages{
      "not json",
      R"(["OnRewardVideoEvent", "Close"])",
      R"({"method":"OnRewardVideoEvent"})",
      R"({"method":"OnRewardVideoEvent","params":")" + std::string(100000, 'x') + R"("})",
      R"({"method":"updateConfig","params":)" + std::string(50, '[') + std::string(50, ']') + "}",
  };
  for (const std::string& message : messages) {
    hub->OnMessage(message);
    // Exactly one error per message. The output is cut to 40 characters because of the huge one.
    EXPECT_EQ(TakeErrors().size(), 1u) << message.substr(0, 40);
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(PairingIsClear());
}

TEST_F(AdEventsTest, RemoteConfigurationFromTheFileSurvivesARelaunchWithoutIt) {
  // The file has to be there before the relaunch that reads it. A 0 is taken as a value, while
  // empty text is not.
  dataFolder.Write("remote-config.json", R"({"inter_level": 0, "inter_open": true, "retry_wait": ""})");
  Relaunch();
  Step(2);
  EXPECT_EQ(StaticDatas->InsterstitalOpenLevel, 0);
  EXPECT_TRUE(StaticDatas->IsInsterstitial);
  EXPECT_EQ(StaticDatas->RewardRetryWaitTime, 5) << "an empty answer keeps the value";

  // With the file gone the values can only come from what the previous run kept.
  dataFolder.Remove("remote-config.json");
  Relaunch();
  Step(2);
  EXPECT_EQ(StaticDatas->InsterstitalOpenLevel, 0);
  EXPECT_TRUE(StaticDatas->IsInsterstitial);
}

TEST_F(AdEventsTest, SingleConfigurationValuesFallBackToTheirDefaults) {
  dataFolder.Write("remote-config.json", R"({"a": 7, "b": "x7", "c": "TRUE", "d": 2.5})");
  Relaunch();
  // Text that is no number gives the default, as a missing key does. The default's type sets the
  // result's, so 1.f lets 2.5 through uncut. Booleans ignore case.
  EXPECT_EQ(AdEvents::GetConfigInt("a", 1), 7);
  EXPECT_EQ(AdEvents::GetConfigInt("b", 1), 1);
  EXPECT_EQ(AdEvents::GetConfigInt("missing", 3), 3);
  EXPECT_EQ(AdEvents::GetConfigInt("d", 1.f), 2.5f);
  EXPECT_TRUE(AdEvents::GetConfigBoolean("c", false));
  EXPECT_FALSE(AdEvents::GetConfigBoolean("missing", false));
}

}  // namespace
}  // namespace drevomil
