/// The advertising service: rewarded videos, interstitials and a banner, each on a placement, and the
/// consent that the user's location calls for.
///
/// The service answers on threads of its own. Listeners are called there, one call at a time; they must
/// not wait for the main thread, and whatever touches the game they hand to it. Every other operation is
/// called from the main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Port.h"

namespace drevomil {

/// What the service knows of a shown advert.
struct AdvertInfo {
  double publisherRevenue = 0;
  double adSourcePrice = 0;
  std::string adSourceId;
};

/// Optional settings of a load, such as a banner's size.
using AdvertExtras = std::map<std::string, std::string>;

/// Keys of a banner load's extras: width and height in pixels, the width to adapt to, and the orientation
/// to adapt to ("current").
namespace BannerExtras {
inline constexpr std::string_view kWidth = "width";
inline constexpr std::string_view kHeight = "height";
inline constexpr std::string_view kAdaptiveWidth = "adaptive_width";
inline constexpr std::string_view kAdaptiveOrientation = "adaptive_orientation";
}  // namespace BannerExtras

/// In pixels; y counts down from the top of the screen, as on a phone's display.
struct BannerRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class UserLocation { Unknown, InEu, OutsideEu };
enum class DataConsent { Personalized, Nonpersonalized, Unknown };

/// Error codes that the service reports, as text.
namespace AdvertErrors {
inline constexpr std::string_view kNoFill = "1001";
inline constexpr std::string_view kNoNetwork = "1002";
inline constexpr std::string_view kNotStarted = "1003";
inline constexpr std::string_view kShowFailed = "2001";
inline constexpr std::string_view kNotReady = "2002";
}  // namespace AdvertErrors

/// What the service says while it gathers an advert from its sources. Only for logging.
class AdSourceListener {
 public:
  virtual ~AdSourceListener() = default;
  virtual void startLoadingADSource(const std::string& /*unitId*/) {}
  virtual void finishLoadingADSource(const std::string& /*unitId*/) {}
  virtual void failToLoadADSource(const std::string& /*unitId*/, const std::string& /*code*/,
                                  const std::string& /*message*/) {}
  virtual void startBiddingADSource(const std::string& /*unitId*/) {}
  virtual void finishBiddingADSource(const std::string& /*unitId*/) {}
  virtual void failBiddingADSource(const std::string& /*unitId*/, const std::string& /*code*/,
                                   const std::string& /*message*/) {}
};

class RewardedListener : public AdSourceListener {
 public:
  virtual void onRewardedVideoAdLoaded(const std::string& unitId) = 0;
  virtual void onRewardedVideoAdLoadFail(const std::string& unitId, const std::string& code,
                                         const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayStart(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onRewardedVideoAdPlayEnd(const std::string& unitId, const AdvertInfo& info) = 0;
  /// The player has earned the reward. It may come before or after the close.
  virtual void onReward(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onRewardedVideoAdPlayClosed(const std::string& unitId, bool isReward,
                                           const AdvertInfo& info) = 0;
  virtual void onRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                         const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayClicked(const std::string& unitId, const AdvertInfo& info) = 0;
};

class InterstitialListener : public AdSourceListener {
 public:
  virtual void onInterstitialAdLoad(const std::string& unitId) = 0;
  virtual void onInterstitialAdLoadFail(const std::string& unitId, const std::string& code,
                                        const std::string& message) = 0;
  virtual void onInterstitialAdShow(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onInterstitialAdStartPlayingVideo(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onInterstitialAdEndPlayingVideo(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onInterstitialAdClick(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onInterstitialAdClose(const std::string& unitId, const AdvertInfo& info) = 0;
  virtual void onInterstitialAdFailedToPlayVideo(const std::string& unitId, const std::string& code,
                                                 const std::string& message) = 0;
  virtual void onInterstitialAdFailedToShow(const std::string& unitId) = 0;
};

class BannerListener : public AdSourceListener {
 public:
  virtual void onAdLoad(const std::string& placementId) = 0;
  virtual void onAdLoadFail(const std::string& placementId, const std::string& code,
                            const std::string& message) = 0;
  /// The player closed the banner.
  virtual void onAdCloseButtonTapped(const std::string& placementId, const AdvertInfo& info) = 0;
  /// A loaded banner changed its advert by itself.
  virtual void onAdAutoRefresh(const std::string& placementId, const AdvertInfo& info) = 0;
  virtual void onAdAutoRefreshFail(const std::string& placementId, const std::string& code,
                                   const std::string& message) = 0;
  virtual void onAdClick(const std::string& placementId, const AdvertInfo& info) = 0;
  virtual void onAdClose(const std::string& placementId, const AdvertInfo& info) = 0;
  virtual void onAdImpress(const std::string& placementId, const AdvertInfo& info) = 0;
};

class AdvertsStartListener {
 public:
  virtual ~AdvertsStartListener() = default;
  virtual void initSuccess() = 0;
  virtual void initFail(const std::string& message) = 0;
};

class UserLocationListener {
 public:
  virtual ~UserLocationListener() = default;
  virtual void didGetUserLocation(UserLocation location) = 0;
};

class IAdverts {
 public:
  virtual ~IAdverts() = default;

  /// The code of the store or channel that the game was distributed through.
  virtual void SetChannel(std::string_view channel) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual DataConsent GetDataConsent() const = 0;
  virtual bool IsEuTraffic() const = 0;
  virtual void QueryUserLocation(std::shared_ptr<UserLocationListener> listener) = 0;
  /// Nothing loads until the start has succeeded. The id and key are never written to a log.
  virtual void Start(std::string_view appId, std::string_view appKey,
                     std::shared_ptr<AdvertsStartListener> listener) = 0;
  virtual void ShowConsentDialog() = 0;

  /// Once a listener is replaced (or set to null) and the call has returned, the old one is not called
  /// again, nor still running.
  virtual void SetRewardedListener(std::shared_ptr<RewardedListener> listener) = 0;
  virtual void LoadRewarded(std::string_view placement, const AdvertExtras& extras) = 0;
  virtual bool IsRewardedReady(std::string_view placement) const = 0;
  virtual void ShowRewarded(std::string_view placement) = 0;

  virtual void SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) = 0;
  virtual void LoadInterstitial(std::string_view placement, const AdvertExtras& extras) = 0;
  virtual bool IsInterstitialReady(std::string_view placement) const = 0;
  virtual void ShowInterstitial(std::string_view placement, const AdvertExtras& extras) = 0;

  virtual void SetBannerListener(std::shared_ptr<BannerListener> listener) = 0;
  virtual void LoadBanner(std::string_view placement, const AdvertExtras& extras) = 0;
  virtual void ShowBanner(std::string_view placement, BannerRect rect) = 0;
  /// Shows a hidden banner again where it was.
  virtual void ReshowBanner(std::string_view placement) = 0;
  virtual void HideBanner(std::string_view placement) = 0;
  virtual void RemoveBanner(std::string_view placement) = 0;
};

inline constexpr Port<IAdverts> Adverts;

}  // namespace drevomil
