/// Drives the advertising service: loads, shows and checks rewarded videos, interstitials and a banner,
/// each on one placement; keeps the flags that let one request of a kind run at a time; reloads on timers;
/// and turns the service's callbacks into the advert event hub's events.
///
/// The service calls back on threads of its own. There the callbacks only change the flags below, log and
/// raise the hub's events; what touches the game goes to the main thread. They reach the adapter's shared
/// state, never the component, and stop with it: once the component is destroyed no callback runs.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/LocalServices.h"

namespace drevomil {

class AdAdapter : public Component {
 public:
  /// What the main thread and the service's threads share. Times are seconds of game time, which the
  /// main thread publishes every frame.
  struct State {
    AdvertIds ids;
    std::atomic<float> gameTime = 0;
    std::atomic<bool> alive = true;
    std::atomic<int> rewardAdErrorCount = 0;
    std::atomic<bool> isRewardLoading = false;
    std::atomic<bool> isRewardPlaying = false;
    std::atomic<bool> isFSVideoLoading = false;
    std::atomic<bool> isFSVideoPlaying = false;
    std::atomic<bool> isShowBanner = false;
    std::atomic<bool> isBannerLoading = false;
    std::atomic<float> RewardLoadFailedTime = 0;
    std::atomic<float> LastRequestBannerTime = 0;
    std::atomic<float> LastRequestInterstitialTime = 0;
    std::atomic<bool> sdkInited = false;
  };
  class RewardedCallback;
  class InterstitalCallback;
  class BannerCallback;
  class InitListener;
  class GetLocationListener;

  /// Null before the scene has made it.
  static Ref<AdAdapter> Instance();
  /// When the last rewarded load failed; 0 after a load that filled, or without an adapter.
  static float RewardLoadFailedTime();
  /// Starts the service. Its answer unblocks the timed loads.
  static void initSDK();

  void LoadRewardAd();
  void ShowRewardAd(std::string_view scene);
  /// When idle and without a video, starts a load and answers false.
  bool isRewardedVideoAvailable();
  bool isRewardedVideoReady() const;
  void LoadFullScreenVideoAd();
  void ShowFullScreenVideoAd();
  /// When idle and without an interstitial, arms the timed load and answers false.
  bool isFullScreenAvailable();
  void loadBannerAd();
  void hideBannerAd();
  void removeBannerAd();
  void reshowBannerAd();
  /// Asks the service for its consent dialog.
  void showGDPRAuth();
  /// Hands an event, or the analytics header, to the host application's own reporting.
  void LogEvent(std::string_view name, std::string_view params);
  void SetCustomHeader(int level, int scene_id, int scene_lev);

  State& Flags() { return *state_; }
  const State& Flags() const { return *state_; }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  /// The loads that the timers ask for.
  void TimedLoads();

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::shared_ptr<RewardedCallback> callbackListener_;
  std::shared_ptr<InterstitalCallback> callback_;
  std::shared_ptr<BannerCallback> bannerCallback_;
};

}  // namespace drevomil
