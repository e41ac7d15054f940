/*
 * Connects the game to the adverts service: rewarded videos, interstitials and a banner. The
 * service's callbacks may come on its own threads, so they set flags in a shared `State`, raise
 * `AdEvents`, and hand work on game objects to the main thread through `OnMainThread`. `Update`
 * copies the game time into that state and lets `TimedLoads` start a banner or interstitial whose
 * time stamp has come due, once `initSDK` has led to a successful start. Rewarded videos are
 * loaded on request and again after a failed load or a close. The listeners share ownership of the
 * state, so it can outlive the adapter.
 */
#include "platform/AdAdapter.h"

#include <cmath>

#include "core/MainThreadDispatcher.h"
#include "core/TimerDelay.h"
#include "data/ServiceSettings.h"
#include "data/StaticDatas.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "platform/AdEvents.h"
#include "platform/GameHelperAnalytics.h"
#include "platform/PlatformPort.h"
#include "services/HostApplication.h"

namespace drevomil {
namespace {

// Set in `Awake` and emptied in `OnDestroy`, so it is null while the scene has no adapter.
constexpr PerRun<Ref<AdAdapter>> instance;

/// After a close the next rewarded video loads at once, nearly.
constexpr float kReloadAfterCloseSeconds = 0.2f;
/// Seconds of game time that an armed timed load waits.
constexpr float kTimedLoadSeconds = 1;
// Added to a time stamp, on top of the usual wait: a failure at 100 stamps 130, and the load comes
// due at about 131.
constexpr float kBannerRetrySeconds = 30;

using State = AdAdapter::State;

/// Runs `action` on the main thread, unless the adapter has gone by then.
void OnMainThread(const std::shared_ptr<State>& state, std::function<void()> action) {
  // The task shares ownership of the state, so `alive` can still be read after the adapter has
  // gone.
  MainThreadDispatcher::AddTask([state, action = std::move(action)] {
    if (state->alive) action();
  });
}

// Starts with two arrows; the play start log cuts off the first with `substr(2)`.
std::string Revenue(const AdvertInfo& info) {
  return fmt::format("->->revenue:{} price:{} source:{}", info.publisherRevenue, info.adSourcePrice,
                     info.adSourceId);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// The six callbacks of an advert's sources, which are only logged.
template <class Base>
class LoggedSources : public Base {
 public:
  void startLoadingADSource(const std::string&) override {
    Log::Info("Developer startLoadingADSource------");
  }
  void finishLoadingADSource(const std::string&) override {
    Log::Info("Developer finishLoadingADSource------");
  }
  void failToLoadADSource(const std::string&, const std::string&, const std::string&) override {
    Log::Info("Developer failToLoadADSource------");
  }
  void startBiddingADSource(const std::string&) override {
    Log::Info("Developer startBiddingADSource------");
  }
  void finishBiddingADSource(const std::string&) override {
    Log::Info("Developer finishBiddingADSource------");
  }
  void failBiddingADSource(const std::string&, const std::string&, const std::string&) override {
    Log::Info("Developer failBiddingADSource------");
  }
};

}  // namespace

// Keeps `isRewardLoading` and `isRewardPlaying` in step with the service. Both outcomes of a load
// must clear the loading flag, or `LoadRewardAd` would refuse from then on.
class AdAdapter::RewardedCallback : public LoggedSources<RewardedListener> {
 public:
  explicit RewardedCallback(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void onRewardedVideoAdLoaded(const std::string&) override {
    Log::Info("Developer onRewardedVideoAdLoaded------");
    state_->rewardAdErrorCount = 0;
    state_->isRewardLoading = false;
    // Zero stands for no failed load since the last success.
    state_->RewardLoadFailedTime = 0;
  }
  void onRewardedVideoAdLoadFail(const std::string&, const std::string& code,
                                 const std::string& message) override {
    Log::Info("Developer onRewardedVideoAdLoadFail------:code{}--message:{}", code, message);
    state_->isRewardLoading = false;
    // Uses the time that `Update` last stored, as this may run off the main thread.
    state_->RewardLoadFailedTime = state_->gameTime.load();
    // The retry time is read inside the task, so the settings are touched on the main thread only.
    // Each further failure schedules another try.
    OnMainThread(state_, [] { ReloadAfter(StaticDatas->RewardLoadRetryTime); });
  }
  void onRewardedVideoAdPlayStart(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer onRewardedVideoAdPlayStart------{}", Revenue(info).substr(2));
    AdEvents::onRewardedVideoAdOpened();
    // Rounded down to a whole number: 12.7 is reported as 12.
    const int price = static_cast<int>(std::floor(info.adSourcePrice));
    // `info` is only a reference and the task runs later, so the values it needs are copied.
    OnMainThread(state_, [price, source = info.adSourceId] {
      GameHelper::QNLogEvent("qz_ad_show_start",
                             {"ad_type", "激励视频", "price", price, "adsource_id", source, "channel",
                              ServiceSettings->channel, "device_model", HostApplication->DeviceModel()});
    });
  }
  void onRewardedVideoAdPlayEnd(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer onRewardedVideoAdPlayEnd------{}", Revenue(info));
    AdEvents::onRewardedVideoAdEnded();
  }
  void onReward(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer onReward------{}", Revenue(info));
    // Cleared at the reward already; the close and the play failure clear it too, since a video
    // can end without a reward.
    state_->isRewardPlaying = false;
    AdEvents::onRewardedVideoAdRewarded();
  }
  void onRewardedVideoAdPlayClosed(const std::string&, bool isReward, const AdvertInfo& info) override {
    Log::Info("Developer onRewardedVideoAdPlayClosed------isReward:{}{}", TrueFalse(isReward), Revenue(info));
    state_->isRewardPlaying = false;
    Log::Info("rewardVideoAd close");
    AdEvents::onRewardedVideoAdClosed();
    state_->rewardAdErrorCount = 0;
    OnMainThread(state_, [] { ReloadAfter(kReloadAfterCloseSeconds); });
  }
  void onRewardedVideoAdPlayFail(const std::string&, const std::string& code,
                                 const std::string& message) override {
    Log::Info("Developer onRewardedVideoAdPlayFail------code:{}---message:{}", code, message);
    state_->isRewardPlaying = false;
    AdEvents::onRewardedVideoAdShowFailed();
    // The first failure is only counted. A second one, with no load or close in between, makes 2 >
    // 1, sets the count back to zero and asks for a new video.
    if (++state_->rewardAdErrorCount > 1) {
      state_->rewardAdErrorCount = 0;
      OnMainThread(state_, [] {
        if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->LoadRewardAd();
      });
    }
  }
  void onRewardedVideoAdPlayClicked(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer onRewardVideoAdPlayClicked------{}", Revenue(info));
    AdEvents::onRewardedVideoAdClicked();
  }

 private:
  /// Main thread.
  static void ReloadAfter(float seconds) {
    // The adapter is looked up when the delay is over, because it may have gone or been replaced
    // meanwhile.
    TimerDelay::Schedule(seconds, [] {
      if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->LoadRewardAd();
    });
  }

  std::shared_ptr<State> state_;
};

// Tracks the loading and playing of interstitials. A failed load is not retried from here; the
// next is armed when `isFullScreenAvailable` finds nothing ready.
class AdAdapter::InterstitalCallback : public LoggedSources<InterstitialListener> {
 public:
  explicit InterstitalCallback(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void onInterstitialAdLoad(const std::string&) override {
    Log::Info("Developer callback onInterstitialAdLoad :");
    state_->isFSVideoLoading = false;
    AdEvents::onInterstitialAdReady();
  }
  void onInterstitialAdLoadFail(const std::string&, const std::string& code,
                                const std::string& message) override {
    Log::Info("Developer callback onInterstitialAdLoadFail :--code:{}--msg:{}", code, message);
    state_->isFSVideoLoading = false;
    AdEvents::onInterstitialAdLoadFailed();
  }
  // The flows wait for the opened event to report that the interstitial is on screen.
  void onInterstitialAdShow(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer callback onInterstitialAdShow :{}", Revenue(info));
    AdEvents::onInterstitialAdOpened();
    AdEvents::onInterstitialAdShowSucceeded();
  }
  void onInterstitialAdStartPlayingVideo(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer callback onInterstitialAdStartPlayingVideo :{}", Revenue(info));
  }
  void onInterstitialAdEndPlayingVideo(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer callback onInterstitialAdEndPlayingVideo :{}", Revenue(info));
    // Also raised when the advert is shown, so a handler can get it twice for one interstitial
    // with video.
    AdEvents::onInterstitialAdShowSucceeded();
  }
  void onInterstitialAdClick(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer callback onInterstitialAdClick :{}", Revenue(info));
    AdEvents::onInterstitialAdClicked();
  }
  void onInterstitialAdClose(const std::string&, const AdvertInfo& info) override {
    Log::Info("Developer callback onInterstitialAdClose :{}", Revenue(info));
    state_->isFSVideoPlaying = false;
    AdEvents::onInterstitialAdClosed();
  }
  void onInterstitialAdFailedToPlayVideo(const std::string&, const std::string& code,
                                         const std::string& message) override {
    Log::Info("Developer callback onInterstitialAdFailedToPlayVideo :--code:{}--msg:{}", code, message);
    state_->isFSVideoPlaying = false;
    AdEvents::onInterstitialAdShowFailed();
  }
  void onInterstitialAdFailedToShow(const std::string&) override {
    Log::Info("Developer callback onInterstitialAdFailedToShow :");
    // Each way for an interstitial to end has to clear this flag, since `TimedLoads` starts
    // nothing while it is set.
    state_->isFSVideoPlaying = false;
    AdEvents::onInterstitialAdShowFailed();
  }

 private:
  std::shared_ptr<State> state_;
};

// Shows the banner once it has loaded, and arms a later load by putting a time in the future into
// `LastRequestBannerTime`.
class AdAdapter::BannerCallback : public LoggedSources<BannerListener> {
 public:
  explicit BannerCallback(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void onAdLoad(const std::string&) override {
    Log::Info("Developer callback onAdLoad :");
    state_->isBannerLoading = false;
    OnMainThread(state_, [state = state_] {
      // Centred at the bottom edge, with y counted from the top: an area of 960 by 150 on a screen
      // of 1080 by 1920 goes to x = 60, y = 1770.
      const BannerRect area = PlatformPort->BannerArea();
      const Vector2Int screen = Screen::Size();
      Adverts->ShowBanner(state->ids.bannerPlacement, {.x = (screen.x - area.width) / 2,
                                                       .y = screen.y - area.height,
                                                       .width = area.width,
                                                       .height = area.height});
    });
  }
  void onAdLoadFail(const std::string&, const std::string& code, const std::string& message) override {
    Log::Info("Developer callback onAdLoadFail : : --code:{}--msg:{}", code, message);
    state_->isBannerLoading = false;
    state_->LastRequestBannerTime = state_->gameTime + kBannerRetrySeconds;
  }
  void onAdCloseButtonTapped(const std::string&, const AdvertInfo&) override {
    Log::Info("Developer callback onAdCloseButtonTapped :");
    state_->isBannerLoading = false;
    OnMainThread(state_, [state = state_] {
      if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->removeBannerAd();
      // After the player closes the banner it comes back only if the settings allow it.
      // `Time::Now` can be read directly because this part runs on the main thread.
      if (StaticDatas->IsBannerAutoOpen) state->LastRequestBannerTime = Time::Now() + kBannerRetrySeconds;
    });
  }
  void onAdAutoRefresh(const std::string&, const AdvertInfo&) override {
    Log::Info("Developer callback onAdAutoRefresh :");
    // A refresh while the banner is meant to be hidden is answered by hiding it again.
    if (state_->isShowBanner) return;
    OnMainThread(state_, [] {
      if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) adapter->hideBannerAd();
    });
  }
  void onAdAutoRefreshFail(const std::string&, const std::string& code, const std::string& message) override {
    Log::Info("Developer callback onAdAutoRefreshFail : --code:{}--msg:{}", code, message);
  }
  void onAdClick(const std::string&, const AdvertInfo&) override {
    Log::Info("Developer callback onAdClick :");
  }
  void onAdClose(const std::string&, const AdvertInfo&) override {
    Log::Info("Developer callback onAdClose :");
  }
  void onAdImpress(const std::string&, const AdvertInfo&) override {
    Log::Info("Developer callback onAdImpress :");
  }

 private:
  std::shared_ptr<State> state_;
};

class AdAdapter::InitListener : public AdvertsStartListener {
 public:
  explicit InitListener(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void initSuccess() override {
    Log::Info("Developer Develop callback SDK initSuccess");
    // Opens the gate in `TimedLoads`. After a failed start it stays false, so no timed load
    // begins.
    state_->sdkInited = true;
  }
  void initFail(const std::string& message) override {
    Log::Info("Developer callback SDK initFail:{}", message);
  }

 private:
  std::shared_ptr<State> state_;
};

class AdAdapter::GetLocationListener : public UserLocationListener {
 public:
  explicit GetLocationListener(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void didGetUserLocation(UserLocation location) override {
    Log::Info("Developer callback didGetUserLocation(): {}", static_cast<int>(location));
    if (location != UserLocation::InEu) return;
    OnMainThread(state_, [] {
      // Asked only while no answer is known, so a player who has chosen is not asked at the next
      // start.
      if (Adverts->GetDataConsent() == DataConsent::Unknown) Adverts->ShowConsentDialog();
    });
  }

 private:
  std::shared_ptr<State> state_;
};

Ref<AdAdapter> AdAdapter::Instance() { return *instance; }

// Zero means either that there is no adapter or that no load has failed since the last success.
float AdAdapter::RewardLoadFailedTime() {
  const Ref<AdAdapter> adapter = Instance();
  return adapter ? adapter->state_->RewardLoadFailedTime.load() : 0;
}

void AdAdapter::Awake() {
  *instance = this;
  // The service's threads raise the hub's events; it is made here, on the main thread.
  AdEvents::Events();
  state_->ids = StandInSettings::Load().advertIds;
  // Gives callbacks that come before the first `Update` a valid time.
  state_->gameTime = Time::Now();
}

void AdAdapter::Update() {
  state_->gameTime = Time::Now();
  TimedLoads();
}

// Once the listeners are replaced the service calls none of them again, so nothing of the service's
// threads reaches a game that has gone.
void AdAdapter::OnDestroy() {
  // Cleared first, so that tasks already queued for the main thread do nothing when they run.
  state_->alive = false;
  if (Adverts.IsWired()) {
    // Only listeners that this adapter has set are taken away; each is created on the first load
    // of its kind.
    if (callbackListener_) Adverts->SetRewardedListener(nullptr);
    if (callback_) Adverts->SetInterstitialListener(nullptr);
    if (bannerCallback_) Adverts->SetBannerListener(nullptr);
  }
  // If another adapter has registered since, its entry is left in place.
  if (instance->Get() == this) *instance = nullptr;
}

void AdAdapter::initSDK() {
  const Vector2Int screen = Screen::Size();
  Log::Info("Developer init sdk");
  // Doubled braces print as single ones, so the log shows {1080, 1920}.
  Log::Info(" Developer Screen size : {{{}, {}}}", screen.x, screen.y);
  Adverts->SetChannel(ServiceSettings->channel);
  Adverts->SetDebugLog(false);
  Log::Info("Developer DataConsent: {}", static_cast<int>(Adverts->GetDataConsent()));
  Log::Info("Developer isEUTrafic: {}", TrueFalse(Adverts->IsEuTraffic()));
  const Ref<AdAdapter> adapter = Instance();
  if (!adapter) {
    Log::Error("adverts: the scene has no advert adapter to start");
    return;
  }
  // The listeners get the shared state rather than the adapter, since their answers may come after
  // it has gone.
  Adverts->QueryUserLocation(std::make_shared<GetLocationListener>(adapter->state_));
  const AdvertIds& ids = adapter->state_->ids;
  Adverts->Start(ids.appId, ids.appKey, std::make_shared<InitListener>(adapter->state_));
}

void AdAdapter::LoadRewardAd() {
  if (state_->isRewardLoading) {
    Log::Error("广告加载中");
    return;
  }
  state_->rewardAdErrorCount = 0;
  // Set before the request, so that an answer arriving at once on another thread clears the flag
  // instead of being overwritten by it.
  state_->isRewardLoading = true;
  Log::Warning("激励视频开始加载");
  // Made once and reused by later loads. It has to be registered before the request for the answer
  // to reach it.
  if (!callbackListener_) {
    callbackListener_ = std::make_shared<RewardedCallback>(state_);
    Log::Info("Developer init video....unitid:");
    Adverts->SetRewardedListener(callbackListener_);
  }
  Adverts->LoadRewarded(state_->ids.rewardedPlacement, {});
}

void AdAdapter::ShowRewardAd(std::string_view /*scene*/) {
  if (!isRewardedVideoReady()) {
    Log::Error("请先加载广告");
    return;
  }
  // Set before showing, so that a failure reported at once can still clear it.
  state_->isRewardPlaying = true;
  Adverts->ShowRewarded(state_->ids.rewardedPlacement);
}

// A question with a side effect: when no video is loading, playing or ready, it starts a load and
// answers false. Asking again during that load starts no second one.
bool AdAdapter::isRewardedVideoAvailable() {
  if (state_->isRewardLoading || state_->isRewardPlaying || isRewardedVideoReady()) {
    return isRewardedVideoReady();
  }
  LoadRewardAd();
  return false;
}

bool AdAdapter::isRewardedVideoReady() const {
  return Adverts->IsRewardedReady(state_->ids.rewardedPlacement);
}

void AdAdapter::LoadFullScreenVideoAd() {
  if (state_->isFSVideoLoading) {
    Log::Error("全屏广告加载中");
    return;
  }
  state_->isFSVideoLoading = true;
  Log::Warning("全屏视频开始加载");
  if (!callback_) {
    callback_ = std::make_shared<InterstitalCallback>(state_);
    Adverts->SetInterstitialListener(callback_);
  }
  Adverts->LoadInterstitial(state_->ids.interstitialPlacement, {});
}

// Does nothing but log when no interstitial is ready, so callers get no event to wait for in that
// case.
void AdAdapter::ShowFullScreenVideoAd() {
  if (!Adverts->IsInterstitialReady(state_->ids.interstitialPlacement)) {
    Log::Error("请先加载广告");
    return;
  }
  state_->isFSVideoPlaying = true;
  Adverts->ShowInterstitial(state_->ids.interstitialPlacement, {});
}

bool AdAdapter::isFullScreenAvailable() {
  const bool ready = Adverts->IsInterstitialReady(state_->ids.interstitialPlacement);
  if (state_->isFSVideoLoading || state_->isFSVideoPlaying || ready) return ready;
  // Only arms the timed load, which `TimedLoads` starts later. Every such call stamps the time
  // anew, so the wait counts from the last one.
  state_->LastRequestInterstitialTime = Time::Now();
  return false;
}

// Has no check of its own for a load in progress; the timed path tests `isBannerLoading`
// beforehand. `isShowBanner` records that the banner is wanted, which `onAdAutoRefresh` reads
// later.
void AdAdapter::loadBannerAd() {
  state_->isShowBanner = true;
  state_->isBannerLoading = true;
  if (!bannerCallback_) {
    bannerCallback_ = std::make_shared<BannerCallback>(state_);
    Adverts->SetBannerListener(bannerCallback_);
  }
  const BannerRect area = PlatformPort->BannerArea();
  const std::string width = std::to_string(area.width);
  // The service takes these extras as text, and the adaptive width is the same as the plain one.
  Adverts->LoadBanner(state_->ids.bannerPlacement,
                      {{std::string(BannerExtras::kWidth), width},
                       {std::string(BannerExtras::kHeight), std::to_string(area.height)},
                       {std::string(BannerExtras::kAdaptiveWidth), width},
                       {std::string(BannerExtras::kAdaptiveOrientation), "current"}});
}

void AdAdapter::hideBannerAd() {
  // Tells `onAdAutoRefresh` to hide the banner again if a refresh comes.
  state_->isShowBanner = false;
  Adverts->HideBanner(state_->ids.bannerPlacement);
}

void AdAdapter::removeBannerAd() {
  state_->isShowBanner = false;
  Adverts->RemoveBanner(state_->ids.bannerPlacement);
}

void AdAdapter::reshowBannerAd() {
  state_->isShowBanner = true;
  Adverts->ReshowBanner(state_->ids.bannerPlacement);
}

void AdAdapter::showGDPRAuth() {
  Log::Info("Developer showGDPRAuth");
  Adverts->ShowConsentDialog();
}

void AdAdapter::LogEvent(std::string_view name, std::string_view params) {
  const HostArgument arguments[] = {std::string(name), std::string(params)};
  HostApplication->CallActivity(HostCalls::kLogEvent, arguments);
}

void AdAdapter::SetCustomHeader(int level, int scene_id, int scene_lev) {
  // The values carry no names, so their order is what gives them meaning on the host's side.
  const HostArgument arguments[] = {level, scene_id, scene_lev};
  HostApplication->CallActivity(HostCalls::kSetCustomHeader, arguments);
}

// Starts at most one load per call, and none while any advert is loading or playing or a reward is
// being retried. Stamps that come due meanwhile stay armed and are looked at again in a later
// frame.
void AdAdapter::TimedLoads() {
  const State& s = *state_;
  if (!s.sdkInited || AdEvents::Events().isRetryRewarding || s.isRewardLoading || s.isRewardPlaying ||
      s.isFSVideoLoading || s.isFSVideoPlaying || s.isBannerLoading) {
    return;
  }
  const float now = Time::Now();
  const auto due = [now](const std::atomic<float>& armed) {
    // Zero means not armed. A stamp of 50 comes due at 51, and a stamp in the future gives a
    // negative difference, so it simply waits longer.
    return armed > 0 && Time::HasReached(now - armed, kTimedLoadSeconds);
  };
  if (StaticDatas->IsBanner && due(state_->LastRequestBannerTime)) {
    // Cleared before the load, so that it starts once and a stamp set by a quick failure is not
    // wiped.
    state_->LastRequestBannerTime = 0;
    // The banner goes first; an interstitial that is due as well stays armed until the banner's
    // load has been answered.
    return loadBannerAd();
  }
  // With interstitials switched off the stamp is kept, so the load can start as soon as they are
  // switched on.
  if (StaticDatas->IsInsterstitial && due(state_->LastRequestInterstitialTime)) {
    state_->LastRequestInterstitialTime = 0;
    LoadFullScreenVideoAd();
  }
}

}  // namespace drevomil
