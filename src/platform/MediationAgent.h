/// The mediation facade through which the advert flows and the hub's retry reach the advert adapter.
#pragma once

#include <string_view>

#include "engine/PerRun.h"

namespace drevomil {

/// Without an adapter nothing is ready, loading or shown.
class MediationAgent {
 public:
  static MediationAgent& Instance();

  void loadRewardedVideo();
  void showRewardedVideo(std::string_view scene);
  bool isRewardedVideoAvailable();
  bool isRewardedVideoReady() const;
  bool isRewardedVideoLoading() const;
  void loadInterstitial();
  void showInterstitial();
  bool isInterstitialReady();
  /// The adapter's pause hooks are empty.
  void onApplicationPause(bool /*paused*/) {}
};

}  // namespace drevomil
