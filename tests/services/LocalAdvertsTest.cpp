/*
 * Runs the local advert service through loading, showing and closing, and compares the reports it
 * makes with the exact order expected. Listener callbacks and host messages go into one shared
 * log, which a test empties with Take after moving the clock. Scripts fix how a load or a show
 * turns out, and a replaceable screen lets a test play the viewer instead. Most tests use the
 * fixture's service, which keeps step with the frames; two build a service whose thread runs free
 * and call Settle to wait for it.
 */
#include "services/LocalAdverts.h"

#include <gmock/gmock.h>
#include "engine/Time.h"

#include "support/services/ServicesTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class LocalAdvertsTest : public ServicesTest {
 protected:
  void OnLaunch() override {
    ServicesTest::OnLaunch();
    // One log serves as the listener for all three kinds, so a report from the wrong kind of
    // advert shows up in the same sequence.
    log = std::make_shared<AdvertCallbackLog>();
    adverts().SetRewardedListener(log);
    adverts().SetInterstitialListener(log);
    adverts().SetBannerListener(log);
    // Host messages join the callbacks in the log, which makes their order relative to each other
    // testable.
    host().SetMessageReceiver([this](const std::string& message) { log->AddHostMessage(message); });
  }

  /// Loads one of the kind and gives what was reported meanwhile.
  std::vector<std::string> Load(AdvertKind kind) {
    if (kind == AdvertKind::Rewarded) adverts().LoadRewarded(ids.rewardedPlacement, {});
    if (kind == AdvertKind::Interstitial) adverts().LoadInterstitial(ids.interstitialPlacement, {});
    if (kind == AdvertKind::Banner) adverts().LoadBanner(ids.bannerPlacement, {});
    // The extra tenth of a second carries the clock past the moment when the load is due. Take
    // then empties the log, so whatever was reported earlier and not yet taken is returned here
    // too.
    Advance(kLoadSeconds + 0.1f);
    return log->Take();
  }

  std::shared_ptr<AdvertCallbackLog> log;
};

// A skip reaches the game as a host message, not as a listener callback; the listener only hears
// of the close.
constexpr std::string_view kSkip = R"(host {"method":"OnRewardVideoEvent","params":"Skip"})";

// One scripted show and the reports it must produce, in order. The load before it is checked
// separately and is not part of the list.
struct Outcome {
  const char* name;
  AdvertKind kind;
  AdvertScript script;
  std::vector<std::string> reported;
};

TEST_F(LocalAdvertsTest, ThreadedOutcomesArriveInTheirOrderOffTheMainThread) {
  const Outcome outcomes[] = {
      {"reward then close",
       AdvertKind::Rewarded,
       AdvertScripts::RewardThenClose(1),
       {"play start", "play end", "reward", "closed with reward"}},
      {"close then a late reward",
       AdvertKind::Rewarded,
       AdvertScripts::CloseThenLateReward(1, 0.5f),
       {"play start", "play end", "closed", "reward"}},
      {"skip", AdvertKind::Rewarded, AdvertScripts::Skip(1), {"play start", std::string(kSkip), "closed"}},
      {"skip after the reward",
       AdvertKind::Rewarded,
       AdvertScripts::SkipAfterReward(1),
       {"play start", "reward", std::string(kSkip), "closed with reward"}},
      {"show failure", AdvertKind::Rewarded, AdvertScripts::ShowFailure(), {"play failed 2001"}},
      {"a click on the way",
       AdvertKind::Rewarded,
       {{AdvertStep::Opened}, {AdvertStep::Clicked, 0.2f}, {AdvertStep::Closed, 0.2f}},
       {"play start", "clicked", "closed"}},
      {"interstitial watched",
       AdvertKind::Interstitial,
       AdvertScripts::Watched(1),
       {"show", "video start", "video end", "close"}},
      {"interstitial failure", AdvertKind::Interstitial, AdvertScripts::ShowFailure(), {"failed to show"}},
      {"interstitial broken off",
       AdvertKind::Interstitial,
       {{AdvertStep::Opened}, {AdvertStep::PlayFailed, 0.2f}},
       {"show", "video start", "video failed 2001"}},
  };
  StartAdverts();
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    const bool rewarded = outcome.kind == AdvertKind::Rewarded;
    EXPECT_THAT(Load(outcome.kind), ElementsAre(rewarded ? "rewarded loaded" : "interstitial loaded"));
    // The script must be in place before the show that it decides.
    adverts().ScriptShow(outcome.kind, outcome.script);
    if (rewarded) {
      ASSERT_TRUE(adverts().IsRewardedReady(ids.rewardedPlacement));
      adverts().ShowRewarded(ids.rewardedPlacement);
      // The advert is used up as soon as it shows.
      EXPECT_FALSE(adverts().IsRewardedReady(ids.rewardedPlacement));
    } else {
      ASSERT_TRUE(adverts().IsInterstitialReady(ids.interstitialPlacement));
      adverts().ShowInterstitial(ids.interstitialPlacement, {});
    }
    // Long enough for every script in the table to finish; a step still pending would turn up in
    // the next outcome's log.
    Advance(3);
    EXPECT_THAT(log->Take(), ElementsAreArray(outcome.reported));
  }
  // The reports come from the service's own thread, so a listener must be ready to be called off
  // the main thread.
  EXPECT_FALSE(log->CalledOnMainThread());
}

TEST_F(LocalAdvertsTest, ThreadedLoadsThatFailSayWhy) {
  // Before the service has started, nothing loads.
  EXPECT_THAT(Load(AdvertKind::Rewarded), ElementsAre("rewarded load failed 1003"));
  StartAdverts();

  // The outcomes queue up for this kind, one for each load: the first load finds no fill, and the
  // second outcome waits.
  adverts().ScriptLoads(AdvertKind::Rewarded, {LoadOutcome::NoFill, LoadOutcome::Fill});
  EXPECT_THAT(Load(AdvertKind::Rewarded), ElementsAre("rewarded load failed 1001"));
  EXPECT_FALSE(adverts().IsRewardedReady(ids.rewardedPlacement));
  // Showing with nothing loaded reports 2002, unlike the 2001 of a show that fails or finds the
  // screen taken.
  adverts().ShowRewarded(ids.rewardedPlacement);
  Step(2);
  EXPECT_THAT(log->Take(), ElementsAre("play failed 2002"));

  host().SetInternetReachable(false);
  EXPECT_FALSE(host().IsInternetReachable());
  // Being offline fails the load with 1002. It is an interstitial load, so it leaves the outcome
  // queued for rewarded adverts untouched.
  EXPECT_THAT(Load(AdvertKind::Interstitial), ElementsAre("interstitial load failed 1002"));
  host().SetInternetReachable(true);
  // The scripted fill was still waiting for its load.
  EXPECT_THAT(Load(AdvertKind::Rewarded), ElementsAre("rewarded loaded"));
}

TEST_F(LocalAdvertsTest, ThreadedOneAdvertFillsTheScreenAtATime) {
  StartAdverts();
  Load(AdvertKind::Rewarded);
  // The five must outlast both loads below and still run out within the Advance(4) that follows
  // the refused shows.
  adverts().ScriptShow(AdvertKind::Rewarded, AdvertScripts::RewardThenClose(5));
  adverts().ShowRewarded(ids.rewardedPlacement);
  // Adverts can load while another one plays. Load also takes the earlier "play start" out of the
  // log, so only the two refusals remain for the next check.
  Load(AdvertKind::Rewarded);
  Load(AdvertKind::Interstitial);
  adverts().ShowRewarded(ids.rewardedPlacement);
  adverts().ShowInterstitial(ids.interstitialPlacement, {});
  Step();
  EXPECT_THAT(log->Take(), ElementsAre("play failed 2001", "failed to show"));
  // Both are still there for when the screen is free.
  EXPECT_TRUE(adverts().IsRewardedReady(ids.rewardedPlacement));
  Advance(4);
  EXPECT_THAT(log->Take(), ElementsAre("play end", "reward", "closed with reward"));
  // No new load is needed, since the refused show did not use up the interstitial.
  adverts().ShowInterstitial(ids.interstitialPlacement, {});
  Step();
  EXPECT_THAT(log->Take(), ElementsAre("show", "video start"));
}

TEST_F(LocalAdvertsTest, ThreadedCallbacksKeepToRealTimeWhileTheGameIsPaused) {
  StartAdverts();
  Time::SetScale(0);
  adverts().LoadRewarded(ids.rewardedPlacement, {});
  adverts().LoadRewarded(ids.rewardedPlacement, {});
  // Stops a tenth of a second short of the load; the next 0.2 seconds carry it a tenth past. Both
  // hold with the game's time scale at 0.
  Advance(kLoadSeconds - 0.1f);
  EXPECT_THAT(log->Take(), IsEmpty());
  Advance(0.2f);
  // The second load joined the first.
  EXPECT_THAT(log->Take(), ElementsAre("rewarded loaded"));

  // No script is set here, so the show takes its default course: a video of kVideoSeconds, then
  // the reward and the close.
  adverts().ShowRewarded(ids.rewardedPlacement);
  Step();
  EXPECT_THAT(log->Take(), ElementsAre("play start"));
  Advance(kVideoSeconds + 0.3f);
  EXPECT_THAT(log->Take(), ElementsAre("play end", "reward", "closed with reward"));
}

TEST_F(LocalAdvertsTest, ThreadedStartNeedsWellFormedIds) {
  adverts().Start("a123", ids.appKey, log);
  // The failure applies to one start only. The malformed id was refused before this call, so the
  // second start fails and the third goes through.
  adverts().FailNextStart();
  adverts().Start(ids.appId, ids.appKey, log);
  adverts().Start(ids.appId, ids.appKey, log);
  Advance(1);
  const std::vector<std::string> reported = log->Take();
  EXPECT_THAT(reported, ElementsAre("start failed: the app id or key is malformed",
                                    "start failed: the service could not start", "started"));
  // No report may quote the app key, not even the one that calls it malformed.
  for (const std::string& line : reported) EXPECT_EQ(line.find(ids.appKey), std::string::npos);
}

TEST_F(LocalAdvertsTest, ThreadedAReplacedListenerIsNeverCalledAgain) {
  struct Counting : AdvertCallbackLog {
    // Atomic because the service's thread counts while the test thread reads.
    std::atomic<int> calls = 0;
    void onReward(const std::string&, const AdvertInfo&) override { ++calls; }
  };
  // Out of lockstep, so that the replacement meets the callbacks under way.
  LocalAdverts free({.loadSeconds = 0}, host().Reachability(), host().Poster());
  const auto first = std::make_shared<Counting>();
  free.SetRewardedListener(first);
  free.Start(ids.appId, ids.appKey, nullptr);
  // The start takes a moment of clock time, and Settle then waits until the thread has dealt with
  // it. A load requested before the service has started would fail.
  Advance(0.3f);
  free.Settle();
  free.LoadRewarded(ids.rewardedPlacement, {});
  // The load is due at once; waiting for the thread, not for the clock, keeps a busy machine from
  // stepping past it.
  Step();
  free.Settle();
  ASSERT_TRUE(free.IsRewardedReady(ids.rewardedPlacement));
  constexpr int kRewards = 500;
  // The script holds nothing but 500 rewards, so each line that reaches the second listener is a
  // reward and can simply be counted.
  free.ScriptShow(AdvertKind::Rewarded, AdvertScript(kRewards, {AdvertStep::Rewarded}));
  free.ShowRewarded(ids.rewardedPlacement);
  while (first->calls == 0) std::this_thread::yield();
  // Swapped after the first reward has been counted, with the service's thread still free to
  // deliver the others.
  free.SetRewardedListener(log);
  // Read after the swap has returned: from then on the count must stand still, so a callback under
  // way has to finish before SetRewardedListener returns.
  const int before = first->calls;
  Step();
  free.Settle();
  EXPECT_EQ(first->calls, before);
  // No reward is lost or doubled by the swap: if the first listener counted 40, the log must hold
  // the other 460.
  EXPECT_EQ(before + static_cast<int>(log->Take().size()), kRewards);
}

TEST_F(LocalAdvertsTest, ThreadedBannerShowsRefreshesAndCloses) {
  StartAdverts();
  adverts().ShowBanner(ids.bannerPlacement, {0, 0, 600, 100});
  EXPECT_FALSE(adverts().IsBannerVisible());
  EXPECT_TRUE(WasLogged("no banner is loaded"));

  EXPECT_THAT(Load(AdvertKind::Banner), ElementsAre("banner loaded"));
  adverts().ShowBanner(ids.bannerPlacement, {240, 1820, 600, 100});
  EXPECT_TRUE(adverts().IsBannerVisible());
  // The banner refreshes once within 31 seconds. The same wait after its removal must bring
  // nothing, which shows that the refreshing has stopped.
  Advance(31);
  EXPECT_THAT(log->Take(), ElementsAre("banner impression", "banner refreshed"));

  adverts().CloseBanner();
  Step();
  EXPECT_FALSE(adverts().IsBannerVisible());
  EXPECT_THAT(log->Take(), ElementsAre("banner close tapped"));
  adverts().RemoveBanner(ids.bannerPlacement);
  Advance(31);
  EXPECT_THAT(log->Take(), IsEmpty());
}

/// Plays each video until the test says what the player did.
class HeldScreen : public AdvertScreen {
 public:
  // Keeps the callbacks without calling them, so a video lasts until the test calls finish,
  // whatever the clock says.
  void PlayVideo(AdvertKind, float seconds, std::function<void(ViewerChoice)> finished,
                 std::function<void()> clicked) override {
    countdown = seconds;
    finish = std::move(finished);
    click = std::move(clicked);
  }
  // closeBanner is set only while a banner is up, so a test can tell from it whether one is shown.
  void ShowBanner(BannerRect, std::function<void()> closed) override { closeBanner = std::move(closed); }
  void HideBanner() override { closeBanner = nullptr; }

  float countdown = 0;
  std::function<void(ViewerChoice)> finish;
  std::function<void()> click;
  std::function<void()> closeBanner;
};

TEST_F(LocalAdvertsTest, ThreadedTheScreenSaysWhatThePlayerDid) {
  const auto screen = std::make_shared<HeldScreen>();
  adverts().SetScreen(screen);
  StartAdverts();

  Load(AdvertKind::Rewarded);
  adverts().ShowRewarded(ids.rewardedPlacement);
  // The screen is given the video within ShowRewarded itself, with no frame needed in between.
  ASSERT_TRUE(screen->finish);
  EXPECT_EQ(screen->countdown, kVideoSeconds);
  screen->click();
  // Two seconds pass and no end is reported, because the screen decides when the video is over.
  Advance(2);
  EXPECT_THAT(log->Take(), ElementsAre("play start", "clicked"));
  // The member is emptied before the callback runs, so a call back into the screen that assigns it
  // cannot destroy the function being executed.
  std::exchange(screen->finish, nullptr)(ViewerChoice::Skipped);
  Advance(1);
  EXPECT_THAT(log->Take(), ElementsAre(std::string(kSkip), "closed"));

  Load(AdvertKind::Interstitial);
  adverts().ShowInterstitial(ids.interstitialPlacement, {});
  std::exchange(screen->finish, nullptr)(ViewerChoice::Watched);
  Advance(1);
  EXPECT_THAT(log->Take(), ElementsAre("show", "video start", "video end", "close"));

  Load(AdvertKind::Banner);
  adverts().ShowBanner(ids.bannerPlacement, {0, 0, 600, 100});
  ASSERT_TRUE(screen->closeBanner);
  // Closing may lead to HideBanner, which clears closeBanner, so the callback is moved out first
  // here as well.
  std::exchange(screen->closeBanner, nullptr)();
  Step(2);
  EXPECT_THAT(log->Take(), ElementsAre("banner impression", "banner close tapped"));
}

TEST_F(LocalAdvertsTest, ThreadedOutOfLockstepSettleCatchesUp) {
  // As in the game: the thread runs free, and only `Settle` waits for it.
  LocalAdverts free({.loadSeconds = kLoadSeconds}, host().Reachability(), host().Poster());
  free.SetRewardedListener(log);
  free.Start(ids.appId, ids.appKey, log);
  // Moving the clock only makes the start due; the thread may not have acted on it until Settle
  // returns, so the log is read after that.
  Advance(0.3f);
  free.Settle();
  EXPECT_THAT(log->Take(), ElementsAre("started"));
  free.LoadRewarded(ids.rewardedPlacement, {});
  Advance(kLoadSeconds + 0.1f);
  free.Settle();
  EXPECT_THAT(log->Take(), ElementsAre("rewarded loaded"));
  EXPECT_TRUE(free.IsRewardedReady(ids.rewardedPlacement));
}

}  // namespace
}  // namespace drevomil
