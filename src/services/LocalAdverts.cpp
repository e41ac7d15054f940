/*
 * Stands in for an advertising service with timed callbacks: a start, load or show is decided at
 * the call, and its answer is queued through Later to run on the callback thread. A load puts a
 * placement into the ready set of its kind, a show takes it out and plays a list of steps, and
 * Report turns those steps into listener calls or a message to the host. `mutex_` covers the
 * stocks and the started and on-screen flags, `listenersMutex_` the listeners. The first is
 * released before a listener runs, so that the listener can load or show again from inside its
 * callback.
 */
#include "services/LocalAdverts.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace drevomil {
namespace {

/// What the player does after the countdown: close the video a moment later.
constexpr float kCloseSeconds = 0.1f;
constexpr std::string_view kSkipMessage = R"({"method":"OnRewardVideoEvent","params":"Skip"})";

// True for an empty text, so callers check the length themselves.
bool IsLowerHex(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The letter `a` and 13 lower-case hex digits. The length is tested first, so `id[0]` is never
// read from an empty id.
bool IsAppId(std::string_view id) { return id.size() == 14 && id[0] == 'a' && IsLowerHex(id.substr(1)); }
bool IsAppKey(std::string_view key) { return key.size() == 32 && IsLowerHex(key); }

const AdvertInfo kInfo{.publisherRevenue = 0, .adSourcePrice = 0, .adSourceId = "local"};

}  // namespace

// With a video of 5 seconds: opened at 0, ended and rewarded at 5, closed at 5.1. The reward
// precedes the close, so the close reports it as earned.
AdvertScript AdvertScripts::RewardThenClose(float video) {
  return {{AdvertStep::Opened},
          {AdvertStep::Ended, video},
          {AdvertStep::Rewarded},
          {AdvertStep::Closed, kCloseSeconds}};
}

// With a video of 5 and a `late` of 2, the close at 5.1 reports no reward, and the reward follows
// at 7.1.
AdvertScript AdvertScripts::CloseThenLateReward(float video, float late) {
  return {{AdvertStep::Opened},
          {AdvertStep::Ended, video},
          {AdvertStep::Closed, kCloseSeconds},
          {AdvertStep::Rewarded, late}};
}

// The skip falls halfway: with a video of 5 it comes at 2.5 and the close at 2.6, without a
// reward.
AdvertScript AdvertScripts::Skip(float video) {
  return {{AdvertStep::Opened}, {AdvertStep::Skipped, video / 2}, {AdvertStep::Closed, kCloseSeconds}};
}

// With a video of 5 the reward comes at 5, the skip at 5.1 and the close at 5.2, which still
// reports the reward as earned.
AdvertScript AdvertScripts::SkipAfterReward(float video) {
  return {{AdvertStep::Opened},
          {AdvertStep::Rewarded, video},
          {AdvertStep::Skipped, kCloseSeconds},
          {AdvertStep::Closed, kCloseSeconds}};
}

AdvertScript AdvertScripts::ShowFailure() { return {{AdvertStep::ShowFailed}}; }

AdvertScript AdvertScripts::Watched(float video) {
  return {{AdvertStep::Opened}, {AdvertStep::Ended, video}, {AdvertStep::Closed, kCloseSeconds}};
}

LocalAdverts::LocalAdverts(Settings settings, std::function<bool()> online,
                           std::function<void(std::string)> toHost)
    : settings_(settings),
      online_(std::move(online)),
      toHost_(std::move(toHost)),
      thread_(std::make_shared<CallbackThread>(settings.lockstep)) {
  // The hook holds the thread weakly, so that it neither keeps the thread alive nor touches it
  // once the service is gone. The time published here is what delays are counted from.
  Engine::Current().AddHook(FramePhase::Input, [thread = std::weak_ptr(thread_)] {
    if (const auto alive = thread.lock()) alive->Publish(Time::clock->real);
  });
}

// The thread stops first: none of its calls may outlive what they use.
LocalAdverts::~LocalAdverts() { thread_->Stop(); }

void LocalAdverts::ScriptLoads(AdvertKind kind, std::vector<LoadOutcome> outcomes) {
  const std::scoped_lock lock(mutex_);
  StockOf(kind).loads.insert(StockOf(kind).loads.end(), outcomes.begin(), outcomes.end());
}

void LocalAdverts::ScriptShow(AdvertKind kind, AdvertScript script) {
  const std::scoped_lock lock(mutex_);
  StockOf(kind).shows.push_back(std::move(script));
}

void LocalAdverts::Later(double delay, std::function<void()> call) {
  thread_->At(thread_->Now() + delay, std::move(call));
}

void LocalAdverts::SetChannel(std::string_view channel) { Log::Info("adverts: channel {}", channel); }

void LocalAdverts::QueryUserLocation(std::shared_ptr<UserLocationListener> listener) {
  // The desktop has no way to tell, and says so.
  Later(0, [this, listener] {
    const std::scoped_lock lock(listenersMutex_);
    if (listener) listener->didGetUserLocation(UserLocation::Unknown);
  });
}

void LocalAdverts::Start(std::string_view appId, std::string_view appKey,
                         std::shared_ptr<AdvertsStartListener> listener) {
  const bool valid = IsAppId(appId) && IsAppKey(appKey);
  // A malformed id or key does not use up the failure set by FailNextStart, because `&&` stops
  // before the exchange.
  const bool succeeds = valid && !std::exchange(failNextStart_, false);
  Later(settings_.startSeconds, [this, listener, valid, succeeds] {
    {
      const std::scoped_lock lock(mutex_);
      // Once started, the service stays so, even if a later start fails. The flag is set before
      // initSuccess runs, so a load made from that callback already finds the service started.
      started_ = started_ || succeeds;
    }
    const std::scoped_lock lock(listenersMutex_);
    if (!listener) return;
    if (succeeds) return listener->initSuccess();
    listener->initFail(valid ? "the service could not start" : "the app id or key is malformed");
  });
}

void LocalAdverts::ShowConsentDialog() {
  Log::Info("adverts: the local service gathers nothing about the player, so it asks no consent");
}

// A callback under way on the service's thread makes a call from another thread wait until it
// returns. A null listener ends the calls of its kind.
void LocalAdverts::SetRewardedListener(std::shared_ptr<RewardedListener> listener) {
  const std::scoped_lock lock(listenersMutex_);
  rewarded_ = std::move(listener);
}

void LocalAdverts::SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) {
  const std::scoped_lock lock(listenersMutex_);
  interstitial_ = std::move(listener);
}

void LocalAdverts::SetBannerListener(std::shared_ptr<BannerListener> listener) {
  const std::scoped_lock lock(listenersMutex_);
  banner_ = std::move(listener);
}

void LocalAdverts::LoadRewarded(std::string_view placement, const AdvertExtras&) {
  Load(AdvertKind::Rewarded, placement);
}

void LocalAdverts::LoadInterstitial(std::string_view placement, const AdvertExtras&) {
  Load(AdvertKind::Interstitial, placement);
}

void LocalAdverts::LoadBanner(std::string_view placement, const AdvertExtras&) {
  Load(AdvertKind::Banner, placement);
}

bool LocalAdverts::IsRewardedReady(std::string_view placement) const {
  const std::scoped_lock lock(mutex_);
  return StockOf(AdvertKind::Rewarded).ready.contains(placement);
}

bool LocalAdverts::IsInterstitialReady(std::string_view placement) const {
  const std::scoped_lock lock(mutex_);
  return StockOf(AdvertKind::Interstitial).ready.contains(placement);
}

void LocalAdverts::Load(AdvertKind kind, std::string_view placement) {
  // Empty stands for a fill. The callback keeps this view rather than a copy, so it may point only
  // to text that outlives the load time, such as a constant.
  std::string_view failure;
  {
    const std::scoped_lock lock(mutex_);
    Stock& stock = StockOf(kind);
    // One load of a placement at a time; the one under way answers for both.
    if (!stock.loading.emplace(placement).second) return;
    // The scripted outcome is used up even if the load then fails for another reason: with one
    // NoFill scripted, a load made offline reports the missing network, and the next one online
    // fills. A load that joins one under way uses up nothing.
    LoadOutcome outcome = LoadOutcome::Fill;
    if (!stock.loads.empty()) {
      outcome = stock.loads.front();
      stock.loads.pop_front();
    }
    // The first cause that applies wins, and it is settled now rather than when the load time is
    // over: a start that completes in between does not save this load. `online_` runs with
    // `mutex_` held, so it must not call back into methods that lock it.
    if (!started_) {
      failure = AdvertErrors::kNotStarted;
    } else if (!online_()) {
      failure = AdvertErrors::kNoNetwork;
    } else if (outcome == LoadOutcome::NoFill) {
      failure = AdvertErrors::kNoFill;
    }
  }
  Later(settings_.loadSeconds,
        [this, kind, placement = std::string(placement), failure] { FinishLoad(kind, placement, failure); });
}

void LocalAdverts::FinishLoad(AdvertKind kind, const std::string& placement, std::string_view failure) {
  {
    const std::scoped_lock lock(mutex_);
    Stock& stock = StockOf(kind);
    // Both sets change before the listener hears of it, so its callback can show this advert or
    // load the placement again at once.
    stock.loading.erase(placement);
    if (failure.empty()) stock.ready.insert(placement);
  }
  Trace(failure.empty() ? "loaded" : "load failed", placement);
  const std::string code(failure);
  const std::string message = failure.empty() ? "" : "no advert was loaded";
  const std::scoped_lock lock(listenersMutex_);
  AdSourceListener* sources = banner_.get();
  if (kind == AdvertKind::Rewarded) sources = rewarded_.get();
  if (kind == AdvertKind::Interstitial) sources = interstitial_.get();
  // This also guards the switch below, which uses the listener of the same kind without another
  // check.
  if (!sources) return;
  // The events of the advert source come first, then the result for the placement as a whole.
  sources->startLoadingADSource(placement);
  if (failure.empty()) {
    sources->finishLoadingADSource(placement);
  } else {
    sources->failToLoadADSource(placement, code, message);
  }
  switch (kind) {
    case AdvertKind::Rewarded:
      return failure.empty() ? rewarded_->onRewardedVideoAdLoaded(placement)
                             : rewarded_->onRewardedVideoAdLoadFail(placement, code, message);
    case AdvertKind::Interstitial:
      return failure.empty() ? interstitial_->onInterstitialAdLoad(placement)
                             : interstitial_->onInterstitialAdLoadFail(placement, code, message);
    case AdvertKind::Banner:
      return failure.empty() ? banner_->onAdLoad(placement) : banner_->onAdLoadFail(placement, code, message);
  }
}

// Looks up and takes the advert under one lock, so two shows cannot both get it. A placement with
// nothing ready gives NotReady even while another advert is on screen; Busy leaves the advert
// ready for a later try.
LocalAdverts::Taking LocalAdverts::TakeReady(AdvertKind kind, std::string_view placement) {
  const std::scoped_lock lock(mutex_);
  auto& ready = StockOf(kind).ready;
  const auto found = ready.find(placement);
  if (found == ready.end()) return Taking::NotReady;
  // As on a phone, one advert fills the screen at a time.
  if (onScreen_) return Taking::Busy;
  // A show spends the advert; the placement must be loaded again before the next one.
  ready.erase(found);
  onScreen_ = true;
  return Taking::Taken;
}

void LocalAdverts::ShowRewarded(std::string_view placement) {
  const Taking taking = TakeReady(AdvertKind::Rewarded, placement);
  if (taking == Taking::Taken) return Play(AdvertKind::Rewarded, std::string(placement));
  // The refusal is queued even though it is already known, so the listener is not called from
  // inside ShowRewarded.
  Later(0, [this, placement = std::string(placement), taking] {
    const std::scoped_lock lock(listenersMutex_);
    if (!rewarded_) return;
    if (taking == Taking::Busy) {
      return rewarded_->onRewardedVideoAdPlayFail(placement, std::string(AdvertErrors::kShowFailed),
                                                  "another advert is on screen");
    }
    rewarded_->onRewardedVideoAdPlayFail(placement, std::string(AdvertErrors::kNotReady),
                                         "no advert is ready");
  });
}

void LocalAdverts::ShowInterstitial(std::string_view placement, const AdvertExtras&) {
  if (TakeReady(AdvertKind::Interstitial, placement) == Taking::Taken) {
    return Play(AdvertKind::Interstitial, std::string(placement));
  }
  // Busy and not ready are reported alike, since this callback carries no error code.
  Later(0, [this, placement = std::string(placement)] {
    const std::scoped_lock lock(listenersMutex_);
    if (interstitial_) interstitial_->onInterstitialAdFailedToShow(placement);
  });
}

// Picks what drives the show: a scripted one if any is queued, else a fixed script when there is
// no screen, else the viewer's choice on the screen. The caller must have taken the advert through
// TakeReady, and the steps must end in one that frees the screen, or later rewarded and
// interstitial shows stay Busy.
void LocalAdverts::Play(AdvertKind kind, const std::string& placement) {
  std::optional<AdvertScript> scripted;
  {
    const std::scoped_lock lock(mutex_);
    auto& shows = StockOf(kind).shows;
    if (!shows.empty()) {
      scripted = std::move(shows.front());
      shows.pop_front();
    }
  }
  if (scripted) return RunScript(kind, placement, *scripted, 0);
  if (!screen_) {
    const float video = settings_.videoSeconds;
    return RunScript(
        kind, placement,
        kind == AdvertKind::Rewarded ? AdvertScripts::RewardThenClose(video) : AdvertScripts::Watched(video),
        0);
  }

  // Queued before the screen gets the video, so that opening is reported ahead of anything the
  // viewer does.
  RunScript(kind, placement, {{AdvertStep::Opened}}, 0);
  const std::weak_ptr<CallbackThread> alive = thread_;
  // The screen may hold on to these callbacks longer than the service lives; the expired check
  // comes before any use of `this`.
  const auto finished = [this, alive, kind, placement](ViewerChoice choice) {
    if (alive.expired()) return;
    const bool rewarded = kind == AdvertKind::Rewarded;
    // All that remains goes into one script, because RunScript tracks the reward within a single
    // call: a Closed sent on its own would report no reward. Watching a rewarded video gives Ended
    // and Rewarded at once and Closed 0.1 seconds later; leaving it early gives Skipped, then
    // Closed. An interstitial left early gives Closed alone.
    AdvertScript rest;
    if (choice == ViewerChoice::Watched) {
      rest.push_back({AdvertStep::Ended});
      if (rewarded) rest.push_back({AdvertStep::Rewarded});
    } else if (rewarded) {
      rest.push_back({AdvertStep::Skipped});
    }
    rest.push_back({AdvertStep::Closed, kCloseSeconds});
    RunScript(kind, placement, rest, 0);
  };
  const auto clicked = [this, alive, kind, placement] {
    if (!alive.expired()) RunScript(kind, placement, {{AdvertStep::Clicked}}, 0);
  };
  screen_->PlayVideo(kind, settings_.videoSeconds, finished, clicked);
}

// Queues the whole script at once. Each step's wait adds to those before it, so waits of 0, 5 and
// 0.1 fall due at 0, 5 and 5.1 seconds. Each step also carries whether a reward has come up to and
// including itself, which is what Closed passes on.
void LocalAdverts::RunScript(AdvertKind kind, const std::string& placement, const AdvertScript& script,
                             double delay) {
  bool rewarded = false;
  for (const AdvertStep& step : script) {
    delay += step.after;
    rewarded = rewarded || step.kind == AdvertStep::Rewarded;
    Later(delay,
          [this, kind, placement, step = step.kind, rewarded] { Report(kind, placement, step, rewarded); });
  }
}

void LocalAdverts::Report(AdvertKind kind, const std::string& placement, AdvertStep::Kind step,
                          bool rewarded) {
  // Indexed by the step's value, so the names must keep the order of `AdvertStep::Kind`.
  constexpr std::string_view kStepNames[] = {"opened",  "ended",       "rewarded",    "closed",
                                             "clicked", "show failed", "play failed", "skipped"};
  Trace(kStepNames[step], placement);
  // A skip has no listener callback: for a rewarded video it travels as a host message, sent with
  // neither mutex held, and for an interstitial it is at most logged.
  if (step == AdvertStep::Skipped) {
    if (kind == AdvertKind::Rewarded) toHost_(std::string(kSkipMessage));
    return;
  }
  // The screen is freed before the listener is told, so a show started from the close callback is
  // not refused as Busy.
  if (step == AdvertStep::Closed || step == AdvertStep::ShowFailed || step == AdvertStep::PlayFailed) {
    const std::scoped_lock lock(mutex_);
    onScreen_ = false;
  }
  const std::scoped_lock lock(listenersMutex_);
  if (kind == AdvertKind::Rewarded) return ReportRewarded(placement, step, rewarded);
  ReportInterstitial(placement, step);
}

void LocalAdverts::ReportRewarded(const std::string& placement, AdvertStep::Kind step, bool rewarded) {
  if (!rewarded_) return;
  RewardedListener& listener = *rewarded_;
  switch (step) {
    case AdvertStep::Opened:
      return listener.onRewardedVideoAdPlayStart(placement, kInfo);
    case AdvertStep::Ended:
      return listener.onRewardedVideoAdPlayEnd(placement, kInfo);
    case AdvertStep::Rewarded:
      return listener.onReward(placement, kInfo);
    case AdvertStep::Closed:
      return listener.onRewardedVideoAdPlayClosed(placement, rewarded, kInfo);
    case AdvertStep::Clicked:
      return listener.onRewardedVideoAdPlayClicked(placement, kInfo);
    // Both failures reach the game as the same callback with the same code.
    case AdvertStep::ShowFailed:
    case AdvertStep::PlayFailed:
      return listener.onRewardedVideoAdPlayFail(placement, std::string(AdvertErrors::kShowFailed),
                                                "the advert could not be shown");
    case AdvertStep::Skipped:
      return;
  }
}

void LocalAdverts::ReportInterstitial(const std::string& placement, AdvertStep::Kind step) {
  if (!interstitial_) return;
  InterstitialListener& listener = *interstitial_;
  switch (step) {
    // One opening makes two callbacks, the show first and then the start of its video.
    case AdvertStep::Opened:
      listener.onInterstitialAdShow(placement, kInfo);
      return listener.onInterstitialAdStartPlayingVideo(placement, kInfo);
    case AdvertStep::Ended:
      return listener.onInterstitialAdEndPlayingVideo(placement, kInfo);
    case AdvertStep::Closed:
      return listener.onInterstitialAdClose(placement, kInfo);
    case AdvertStep::Clicked:
      return listener.onInterstitialAdClick(placement, kInfo);
    case AdvertStep::ShowFailed:
      return listener.onInterstitialAdFailedToShow(placement);
    case AdvertStep::PlayFailed:
      return listener.onInterstitialAdFailedToPlayVideo(placement, std::string(AdvertErrors::kShowFailed),
                                                        "the video broke off");
    // Interstitials have no callback for a reward, so a script that holds one passes over it here.
    case AdvertStep::Rewarded:
    case AdvertStep::Skipped:
      return;
  }
}

void LocalAdverts::Trace(std::string_view what, const std::string& placement) const {
  // The placement stays out of the log, as every id does.
  if (debugLog_) Log::Info("adverts: {} on a placement of {} characters", what, placement.size());
}

// Needs a loaded banner, which stays in the ready set while shown, unlike the other kinds. The
// lock ends before ReshowBanner, which takes the same non-recursive mutex.
void LocalAdverts::ShowBanner(std::string_view placement, BannerRect rect) {
  {
    const std::scoped_lock lock(mutex_);
    if (!StockOf(AdvertKind::Banner).ready.contains(placement)) {
      Log::Warning("adverts: no banner is loaded to show");
      return;
    }
  }
  bannerPlacement_ = placement;
  bannerRect_ = rect;
  // Cleared so that ReshowBanner does not return early: showing a visible banner again must still
  // pass the new rectangle to the screen. The placement has to be stored first too, as
  // ReshowBanner compares against it.
  bannerVisible_ = false;
  ReshowBanner(placement);
  // Each show starts its own chain of refreshes under a new number. After a second show the number
  // is 2, and the chain that carries 1 stops at its next turn.
  const int generation = ++bannerGeneration_;
  Later(0, [this, placement = bannerPlacement_] {
    const std::scoped_lock lock(listenersMutex_);
    if (banner_) banner_->onAdImpress(placement, kInfo);
  });
  Later(settings_.bannerRefreshSeconds,
        [this, placement = bannerPlacement_, generation] { RefreshBanner(placement, generation); });
}

// Queues itself again after each report, so with 30 seconds it reports at about 30, 60 and 90.
// Hiding the banner does not end the chain; a change of `bannerGeneration_` does.
void LocalAdverts::RefreshBanner(std::string placement, int generation) {
  if (generation != bannerGeneration_) return;
  {
    const std::scoped_lock lock(listenersMutex_);
    if (banner_) banner_->onAdAutoRefresh(placement, kInfo);
  }
  Later(settings_.bannerRefreshSeconds,
        [this, placement = std::move(placement), generation] { RefreshBanner(placement, generation); });
}

// Brings back the banner of the last ShowBanner in the same rectangle. It does nothing for another
// placement, a visible banner or one that was removed.
void LocalAdverts::ReshowBanner(std::string_view placement) {
  if (placement != bannerPlacement_ || bannerVisible_) return;
  {
    const std::scoped_lock lock(mutex_);
    if (!StockOf(AdvertKind::Banner).ready.contains(placement)) return;
  }
  // Set even without a screen, so IsBannerVisible follows the calls in a game that draws no
  // banners.
  bannerVisible_ = true;
  if (!screen_) return;
  const std::weak_ptr<CallbackThread> alive = thread_;
  screen_->ShowBanner(bannerRect_, [this, alive] {
    if (!alive.expired()) CloseBanner();
  });
}

// The advert stays ready, which is what lets ReshowBanner bring it back. A second hide in a row
// does nothing.
void LocalAdverts::HideBanner(std::string_view placement) {
  if (placement != bannerPlacement_ || !std::exchange(bannerVisible_, false)) return;
  if (screen_) screen_->HideBanner();
}

void LocalAdverts::RemoveBanner(std::string_view placement) {
  HideBanner(placement);
  const std::scoped_lock lock(mutex_);
  auto& ready = StockOf(AdvertKind::Banner).ready;
  if (const auto found = ready.find(placement); found != ready.end()) {
    ready.erase(found);
    // A refresh already queued cannot be withdrawn, so it is made to find an outdated number and
    // stop.
    ++bannerGeneration_;
  }
}

void LocalAdverts::CloseBanner() {
  if (!bannerVisible_) return;
  HideBanner(bannerPlacement_);
  // The placement is copied now, since `bannerPlacement_` belongs to the main thread and may
  // change before the callback runs.
  Later(0, [this, placement = bannerPlacement_] {
    const std::scoped_lock lock(listenersMutex_);
    if (banner_) banner_->onAdCloseButtonTapped(placement, kInfo);
  });
}

}  // namespace drevomil
