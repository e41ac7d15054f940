/*
 * Tests when the adapter loads, shows and reloads each kind of advert. Each test starts the
 * services through GameLauncher, scripts what the advert service will do, and moves time forward
 * with Advance or AdvanceUntil. It then reads the adapter's shared State through Flags, or asks
 * the service itself what is ready. Scripts, switches and screens are set up before the call that
 * uses them.
 */
#include "platform/AdAdapter.h"

#include "core/MainThreadDispatcher.h"
#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "platform/AdEvents.h"
#include "platform/GameHelperAdverts.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "platform/MediationAgent.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

class AdAdapterThreadedTest : public PlatformTest {
 protected:
  void OnLaunch() override {
    PlatformTest::OnLaunch();
    Make<GameLoader>();
    hub = Make<AdEvents>();
    adapter = Make<AdAdapter>();
  }

  // Returns the adapter's live state, not a copy: the tests read it and one also writes to it.
  AdAdapter::State& Flags() const { return adapter->Flags(); }
  /// Starts the service as the host's answer does, and waits out the first preload.
  void Start() {
    GameLauncher::Instance().InitSDK();
    // A failed ASSERT leaves only this function, and the calling test would go on.
    ASSERT_TRUE(AdvanceUntil([&] { return adverts().IsRewardedReady(ids.rewardedPlacement); }));
  }
  bool InterstitialReady() const { return adverts().IsInterstitialReady(ids.interstitialPlacement); }

  Ref<AdEvents> hub;
  Ref<AdAdapter> adapter;
};

TEST_F(AdAdapterThreadedTest, NothingLoadsUntilTheHostAnswersAndASecondAnswerPreloadsNoMore) {
  // Three seconds without an answer from the host must not start a load.
  Advance(3);
  EXPECT_FALSE(Flags().isRewardLoading);
  Start();
  EXPECT_TRUE(Flags().sdkInited);
  // This message counts as the host's second answer, after the one that Start imitates.
  hub->OnMessage(R"({"method":"requestIDFA","params":""})");
  Advance(2);
  EXPECT_FALSE(Flags().isRewardLoading) << "the video is ready; a second preload would have asked again";
  EXPECT_FALSE(WasLogged("广告加载中"));
}

TEST_F(AdAdapterThreadedTest, OneLoadOfAKindAtATime) {
  Start();
  adverts().ScriptShow(AdvertKind::Rewarded, AdvertScripts::RewardThenClose(0.2f));
  MediationAgent::Instance().showRewardedVideo("");
  Advance(2);
  // No time passes between the two requests, so a load is still running at the second, which has
  // to be reported as an error instead of starting another.
  adapter->LoadRewardAd();
  adapter->LoadRewardAd();
  ExpectError("广告加载中");
}

TEST_F(AdAdapterThreadedTest, TimedLoadsWaitForARewardedLoadAndTheInterstitialComesBackAfterAClose) {
  StaticDatas->IsInsterstitial = true;
  Start();
  ASSERT_TRUE(AdvanceUntil([&] { return InterstitialReady(); }));
  adverts().ScriptShow(AdvertKind::Interstitial, AdvertScripts::Watched(0.5f));
  adapter->ShowFullScreenVideoAd();
  EXPECT_TRUE(Flags().isFSVideoPlaying);
  ASSERT_TRUE(AdvanceUntil([&] { return !Flags().isFSVideoPlaying; }));
  const float closed = Time::Now();
  ASSERT_TRUE(AdvanceUntil([&] { return Flags().isFSVideoLoading.load(); }, 10));
  // The next timed load may begin 6 seconds after the close at the earliest; 0.1 allows for the
  // length of a frame.
  EXPECT_GE(Time::Now() - closed, 6 - 0.1f);
}

TEST_F(AdAdapterThreadedTest, OnlyASecondPlayFailureInARowReloads) {
  Start();
  // Each delay counts from the step before, so the failures come at 0.5 and 1.0 seconds. After 0.6
  // one has been counted and nothing loads; after 1.1 the second has reset the count to 0 and
  // begun a load.
  adverts().ScriptShow(
      AdvertKind::Rewarded,
      {{AdvertStep::Opened}, {AdvertStep::PlayFailed, 0.5f}, {AdvertStep::PlayFailed, 0.5f}});
  adapter->ShowRewardAd("");
  Advance(0.6f);
  EXPECT_EQ(Flags().rewardAdErrorCount, 1);
  EXPECT_FALSE(Flags().isRewardLoading);
  Advance(0.5f);
  EXPECT_EQ(Flags().rewardAdErrorCount, 0);
  EXPECT_TRUE(Flags().isRewardLoading);
}

TEST_F(AdAdapterThreadedTest, ABannerSitsCentredAtTheFootOfTheScreen) {
  StaticDatas->IsBanner = true;
  engine->SetScreenSize({1080, 1920});
  platformPort.banner = {.width = 600, .height = 100};
  struct BannerScreen : AdvertScreen {
    // Only the banner matters here. Videos and hiding do nothing, and the rectangle stays empty
    // until the first banner is shown.
    void PlayVideo(AdvertKind, float, std::function<void(ViewerChoice)>, std::function<void()>) override {}
    void ShowBanner(BannerRect rect, std::function<void()>) override { shown = rect; }
    void HideBanner() override {}
    std::optional<BannerRect> shown;
  };
  const auto screen = std::make_shared<BannerScreen>();
  adverts().SetScreen(screen);
  Start();
  ASSERT_TRUE(AdvanceUntil([&] { return screen->shown.has_value(); }));
  // Centred across, (1080 - 600) / 2 = 240. y counts from the top, so the foot is at 1920 - 100 =
  // 1820.
  EXPECT_EQ(screen->shown->x, 240);
  EXPECT_EQ(screen->shown->y, 1820);
  EXPECT_EQ(screen->shown->width, 600);
  EXPECT_TRUE(Flags().isShowBanner);
}

TEST_F(AdAdapterThreadedTest, AFailedStartKeepsTheTimedLoadsBlocked) {
  StaticDatas->IsInsterstitial = true;
  // Has to come before InitSDK, as it applies to the next start.
  adverts().FailNextStart();
  GameLauncher::Instance().InitSDK();
  Advance(5);
  EXPECT_FALSE(Flags().sdkInited);
  EXPECT_FALSE(Flags().isFSVideoLoading);
  EXPECT_FALSE(InterstitialReady());
}

TEST_F(AdAdapterThreadedTest, ARetryAfterAFailedLoadFirstWaitsOutTheRestOfTheDelay) {
  Start();
  // A failure one second old leaves 2 seconds to wait: no outcome after 1.9, one by 2.1.
  Flags().RewardLoadFailedTime = Time::Now() - 1;
  int outcomes = 0;
  hub->RetryRewardVideo([&] { ++outcomes; }, [&] { ++outcomes; });
  // Asked while the first request is still waiting, this one is dropped. Had it been answered too,
  // the sum would be above 100.
  hub->RetryRewardVideo([&] { outcomes += 100; }, [&] { outcomes += 100; });
  Advance(1.9f);
  EXPECT_EQ(outcomes, 0);
  Advance(0.2f);
  EXPECT_EQ(outcomes, 1) << "a video is ready, so the wait ends at once";
}

TEST_F(AdAdapterThreadedTest, NoCallbackReachesAGameThatHasGone) {
  Start();
  adverts().ScriptShow(AdvertKind::Rewarded, AdvertScripts::CloseThenLateReward(0.5f, 0.5f));
  GameHelper::PlayRewardVideo(nullptr, nullptr, nullptr, "VideoWinDoubleReward", 10001);
  // Quits in the middle of the video. Its close and its late reward both fall due in the two
  // seconds after the new launch, and neither may leave the new game paused.
  Advance(0.3f);
  Quit();
  Launch();
  Advance(2);
  EXPECT_FALSE(GameLauncher::Instance().IsVideoPaused());
}

}  // namespace
}  // namespace drevomil
