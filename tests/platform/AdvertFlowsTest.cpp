/*
 * Follows adverts through the whole chain, from the game's request to its callbacks. A test starts
 * the services, scripts the next video or interstitial and asks for it through GameHelper. While
 * it shows, time stands still, the world is suspended, the music is silent and a loading mask may
 * be up. The tests check which callbacks arrive and in what order, and that everything is restored
 * afterwards. One fixture repeats the rewarded case with the adverts' thread running freely, and
 * the last one covers interstitials.
 */
#include "platform/GameHelperAdverts.h"

#include "core/EventDispatcher.h"
#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "platform/AdAdapter.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "platform/MediationAgent.h"
#include "profile/UserData.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The whole advertising chain on the stand-in service, started as the compliance flow starts it.
class AdvertFlowThreadedTest : public PlatformTest {
 protected:
  void OnLaunch() override {
    PlatformTest::OnLaunch();
    loader = Make<GameLoader>();
    Make<AdEvents>();
    adapter = Make<AdAdapter>();
    audio = Make<AudioController>();
    // Starts the music at full volume, so that muting and restoring it can be measured.
    audio->BGMPlay(Texts::SoundPathMenuBGM, 1);
    // Keeps each request to show (true) or hide (false) the loading mask, in order.
    EventDispatcher::AddEventListener(Texts::EventShowLoading, [this](bool show) { masks.push_back(show); });
  }

  /// Until a rewarded video is ready.
  void StartAdverts() {
    GameLauncher::Instance().PreInitSDK();
    GameLauncher::Instance().InitSDK();
    ASSERT_TRUE(AdvanceUntil([&] { return MediationAgent::Instance().isRewardedVideoReady(); }, 10));
    ASSERT_TRUE(adapter->Flags().sdkInited);
    // Drops the masks raised during the start, so that a test sees only its own.
    masks.clear();
  }

  /// Plays a video whose callbacks write to `calls`.
  void Play(std::string_view tag = Texts::VideoWinDoubleReward) {
    // Writes one word per callback, so `calls` gives both the number and the order. A failure with
    // an error adds the error's text; one without stays plain "fail".
    GameHelper::PlayRewardVideo([this](std::optional<AdPlacement>) { calls.push_back("reward"); },
                                [this] { calls.push_back("end"); },
                                [this](std::optional<AdError> error) {
                                  calls.push_back(error ? "fail " + error->ToString() : "fail");
                                },
                                tag, 10001);
  }

  // For use after an advert is over. At least one mask must have been raised since the last
  // clearing, and the latest must hide it. The ASSERT also keeps back() from being called on an
  // empty vector.
  void ExpectRestored() {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(platformPort.worldSuspended);
    ASSERT_FALSE(masks.empty());
    EXPECT_FALSE(masks.back());
    EXPECT_EQ(audio->BGMAudioSource->volume, 1);
  }

  Ref<GameLoader> loader;
  Ref<AdAdapter> adapter;
  Ref<AudioController> audio;
  std::vector<bool> masks;
  std::vector<std::string> calls;
};

TEST_F(AdvertFlowThreadedTest, EveryOutcomeReachesTheCallerInOrderAndLiftsThePause) {
  struct Case {
    std::string name;
    AdvertScript script;
    std::vector<std::string> calls;
  };
  // A close arrives as "end" and comes before the reward, even if the service sent the reward
  // first. A skip gives no "end": alone it is silent, and after a reward only the reward arrives.
  const std::vector<Case> cases{
      {"reward then close", AdvertScripts::RewardThenClose(1), {"end", "reward"}},
      {"close then a late reward", AdvertScripts::CloseThenLateReward(1, 0.5f), {"end", "reward"}},
      {"skip", AdvertScripts::Skip(1), {}},
      {"skip after reward", AdvertScripts::SkipAfterReward(1), {"reward"}},
      {"show failure", AdvertScripts::ShowFailure(), {"fail -1 : "}},
  };
  StartAdverts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case used up its video, so each one waits for the next.
    ASSERT_TRUE(AdvanceUntil([&] { return MediationAgent::Instance().isRewardedVideoReady(); }, 10));
    calls.clear();
    masks.clear();
    // Any value but 0 would do; a video that was shown has to set it back to 0.
    GameDataManager->TotalPlayDuration = 30;
    adverts().ScriptShow(AdvertKind::Rewarded, c.script);
    Play();
    // Checked before any time passes: the pause begins within the call, not with the first frame
    // of the video.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(platformPort.worldSuspended);
    EXPECT_EQ(audio->BGMAudioSource->volume, 0);
    // Longer than the longest script, whose late reward comes after 1.5 seconds.
    Advance(4);
    EXPECT_THAT(calls, ElementsAreArray(c.calls));
    ExpectRestored();
    if (c.name != "show failure") {
      EXPECT_EQ(GameDataManager->TotalPlayDuration, 0);
    }
  }
  EXPECT_THAT(platformPort.messageBoxes, IsEmpty());
}

TEST_F(AdvertFlowThreadedTest, NoFillEndsInTheNoAdvertBoxAndAFailureWithoutError) {
  StartAdverts();
  // Waits for a running load to end, so that the scripted failures fall only on later ones.
  ASSERT_TRUE(AdvanceUntil([&] { return !MediationAgent::Instance().isRewardedVideoLoading(); }));
  // Use the ready video; every load after it fails.
  adverts().ScriptLoads(AdvertKind::Rewarded, std::vector(40, LoadOutcome::NoFill));
  // Plays the video that is already loaded. From then on each load comes back empty.
  adverts().ScriptShow(AdvertKind::Rewarded, AdvertScripts::RewardThenClose(0.1f));
  Play();
  Advance(2);
  calls.clear();
  masks.clear();
  Play();
  // Long enough for the request to wait for a load and give up. It then fails without an error,
  // since no video was ever shown.
  Advance(12);
  EXPECT_THAT(calls, ElementsAre("fail"));
  EXPECT_THAT(platformPort.messageBoxes, ElementsAre("抱歉,当前暂无广告"));
  ExpectRestored();
}

TEST_F(AdvertFlowThreadedTest, WithoutNetworkOnlyTheCheckNetworkBoxShows) {
  StartAdverts();
  host().SetInternetReachable(false);
  Play();
  Advance(2);
  // Not even the failure callback runs: the player is told by the box alone, and the mask goes up
  // and down once.
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(platformPort.messageBoxes, ElementsAre("视频播放失败,奖励未发放,请检查网络连接"));
  EXPECT_THAT(masks, ElementsAre(true, false));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(audio->BGMAudioSource->volume, 1);
}

TEST_F(AdvertFlowThreadedTest, ASecondRequestTakesOverTheFirstOnesOutcome) {
  StartAdverts();
  adverts().ScriptShow(AdvertKind::Rewarded, AdvertScripts::RewardThenClose(1));
  Play();
  std::vector<std::string> second;
  // Asked while the first video is still playing. Its listeners replace the first request's, so
  // the one outcome goes to them and the first caller hears nothing. The missing failure callback
  // is allowed.
  GameHelper::PlayRewardVideo([&](std::optional<AdPlacement>) { second.push_back("reward"); },
                              [&] { second.push_back("end"); }, nullptr, Texts::ReliveVideo, 10001);
  Advance(4);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(second, ElementsAre("end", "reward"));
  ExpectRestored();
}

TEST_F(AdvertFlowThreadedTest, TheGamePauseOutlastsTheVideo) {
  StartAdverts();
  // Two pauses now overlap. The end of the video lifts only its own, and time stays at 0 until
  // GameResume.
  GameLauncher::Instance().GamePause();
  Play();
  Advance(4);
  EXPECT_THAT(calls, ElementsAre("end", "reward"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(platformPort.worldSuspended);
  GameLauncher::Instance().GameResume();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertFlowThreadedTest, TheServicesStartOnceAndNotAtAllForTheDeveloper) {
  // With the switch on, the start is noted in the log but no service begins.
  GameDataManager->SuperGame = true;
  GameLauncher::Instance().PreInitSDK();
  GameLauncher::Instance().InitSDK();
  GameLauncher::Instance().OnUpdateConfig();
  Advance(3);
  EXPECT_TRUE(WasLogged("VJ: init"));
  EXPECT_EQ(analytics.eventStarts, 0);
  EXPECT_FALSE(adapter->Flags().sdkInited);
  GameDataManager->SuperGame = false;
  // The earlier call used up the only start, so turning the switch off later does not bring the
  // services up.
  GameLauncher::Instance().InitSDK();
  Advance(3);
  EXPECT_FALSE(adapter->Flags().sdkInited) << "the start ran once already";
}

TEST_F(AdvertFlowThreadedTest, TheDeveloperSwitchGrantsAtOnce) {
  GameDataManager->SuperGame = true;
  const int videos = UserData->TotalADVideoCount;
  // No service was started, and none is needed: the reward comes within the call, without an "end"
  // or a pause, and still counts as a video watched.
  Play();
  EXPECT_THAT(calls, ElementsAre("reward"));
  EXPECT_EQ(UserData->TotalADVideoCount, videos + 1);
  EXPECT_EQ(Time::Scale(), 1);
}

/// The adverts' thread beside the frames, as in the game: its callbacks race the main thread.
class FreeAdvertFlowThreadedTest : public AdvertFlowThreadedTest {
 protected:
  void OnLaunch() override {
    // Set before the base launch, so that the chain comes up with the thread already running
    // freely.
    standIns.lockstep = false;
    AdvertFlowThreadedTest::OnLaunch();
  }
  /// Each frame lets the thread catch up with what fell due in it.
  [[nodiscard]] bool Until(const std::function<bool()>& condition) {
    // The limit of 1200 frames makes a condition that is never met fail the test instead of
    // hanging it. The check after the loop covers the last frame.
    for (int frame = 0; frame < 1200; ++frame) {
      if (condition()) return true;
      Step();
      adverts().Settle();
    }
    return condition();
  }
};

TEST_F(FreeAdvertFlowThreadedTest, RewardsArePaidOnceInEitherOrder) {
  GameLauncher::Instance().PreInitSDK();
  GameLauncher::Instance().InitSDK();
  for (const AdvertScript& script :
       {AdvertScripts::RewardThenClose(0.5f), AdvertScripts::CloseThenLateReward(0.5f, 0.3f),
        AdvertScripts::SkipAfterReward(0.5f)}) {
    ASSERT_TRUE(Until([&] { return adverts().IsRewardedReady(ids.rewardedPlacement); }));
    calls.clear();
    adverts().ScriptShow(AdvertKind::Rewarded, script);
    Play();
    ASSERT_TRUE(Until([&] { return !calls.empty() && calls.back() == "reward"; }));
    // The pause may be lifted in a later frame than the reward, so it gets a wait of its own.
    ASSERT_TRUE(Until([&] { return Time::Scale() == 1; }));
    // Gives a second payment of the same reward time to show up before counting.
    Advance(1);
    EXPECT_EQ(std::ranges::count(calls, "reward"), 1);
  }
}

/// Interstitials that remote configuration has turned on.
class InterstitialThreadedTest : public AdvertFlowThreadedTest {
 protected:
  // The script for the interstitial has to be set before this call, which both loads and shows it.
  // On return the show has been asked for and the game is paused.
  void ShowWhenReady() {
    StaticDatas->IsInsterstitial = true;
    StartAdverts();
    // Asking the agent would put its timed load off again.
    ASSERT_TRUE(AdvanceUntil([&] { return adverts().IsInterstitialReady(ids.interstitialPlacement); }, 10));
    masks.clear();
    GameHelper::PlayInterstitialAd([this] { calls.push_back("go on"); }, "restart", 3);
    EXPECT_EQ(Time::Scale(), 0);
  }
};

TEST_F(InterstitialThreadedTest, AWatchedOneReportsItsShowAndLetsTheCallerGoOnOnce) {
  adverts().ScriptShow(AdvertKind::Interstitial, AdvertScripts::Watched(1));
  ShowWhenReady();
  Advance(3);
  // The caller goes on exactly once, although the show raises several events on its way to the
  // close.
  EXPECT_THAT(calls, ElementsAre("go on"));
  ExpectRestored();
  EXPECT_EQ(LastEvent("InterstitialSucceed").at("tag"), "restart");
  EXPECT_EQ(LastEvent("qz_fv_show").at("ad_type"), "全屏视频");
}

TEST_F(InterstitialThreadedTest, OneThatFailsToShowStillLetsTheCallerGoOn) {
  adverts().ScriptShow(AdvertKind::Interstitial, AdvertScripts::ShowFailure());
  ShowWhenReady();
  // Remote configuration may turn them off while one is asked for.
  StaticDatas->IsInsterstitial = false;
  Advance(3);
  EXPECT_THAT(calls, ElementsAre("go on"));
  ExpectRestored();
}

TEST_F(InterstitialThreadedTest, ALoadFailureWhileOneShowsDoesNotKeepTheGamePaused) {
  adverts().ScriptShow(AdvertKind::Interstitial, AdvertScripts::Watched(1));
  ShowWhenReady();
  Advance(0.5f);
  // Raised by hand halfway through the one-second show, as a load failing in the background would.
  // The caller must still go on only once and the pause must end.
  AdEvents::onInterstitialAdLoadFailed();
  Advance(3);
  EXPECT_THAT(calls, ElementsAre("go on"));
  ExpectRestored();
}

TEST_F(InterstitialThreadedTest, WhenOffOrNotReadyTheCallerGoesOnAtOnce) {
  // Nothing was started here. With the switch off, the caller goes on within the call and no event
  // is sent.
  GameHelper::PlayInterstitialAd([this] { calls.push_back("off"); }, "restart", 3);
  EXPECT_THAT(TakeEventNames(), IsEmpty());
  StaticDatas->IsInsterstitial = true;
  // Now switched on but with nothing loaded: the caller goes on just as directly, and time never
  // stops.
  GameHelper::PlayInterstitialAd([this] { calls.push_back("not ready"); }, "restart", 3);
  EXPECT_THAT(calls, ElementsAre("off", "not ready"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace drevomil
