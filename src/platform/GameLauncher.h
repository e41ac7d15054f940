/// The application shell: one for the run, made on first use. It runs the one-time start-up, owns the pause
/// model that the battle interface and the adverts share, and holds the platform services' state: the
/// notification channels, the compliance login, the advertising start and the interstitial listeners.
///
/// Main thread only. The advert hub's handlers below are called on the advertising service's threads and
/// only post to the main thread.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Calendar.h"
#include "engine/assets/Prefab.h"
#include "services/Analytics.h"

namespace drevomil {

struct AdError;
struct AntiAddictionConfig;

class GameLauncher {
 public:
  static constexpr std::string_view EarningId = "earning_channel0";
  static constexpr std::string_view ReminderId = "reminder_channel1";
  static constexpr std::string_view kNotificationTitle = "去看看";

  static GameLauncher& Instance();

  // Lifecycle.
  /// Once a run: the tables and the profile, the battle manager, the start-up objects, then the data's start.
  void Boot(std::span<const Prefab> objects);
  /// Once a run: the target frame rate.
  void FirstRun();
  void OnAppPause(bool paused);
  /// Saves the profile; schedules the notifications on leaving, and cancels them on coming back.
  void OnAppFocus(bool enterGame);
  void OnAppQuit();
  void Shutdown();

  // The pause model: two requests, each a flag. Time stands still and the battle world is suspended while
  // either is set; with both clear time runs at exactly 1.
  void GamePause();
  void GameResume();
  void VideoPause();
  void VideoResume();
  void CheckPaused();
  bool IsSuspended() const;
  void SetSuspended(bool suspended);
  bool IsGamePaused() const { return isGamePaused; }
  bool IsVideoPaused() const { return isVideoPaused; }

  // Notifications.
  void PreregisterNotificaton();
  /// One notification at `begin` + `minutes`; a repeating one comes daily, first tomorrow when its time
  /// today has passed.
  void scheduleNotification(int minutes, const std::string& message, LocalTime begin, bool repeat,
                            std::string_view channel);
  void cancelAllLocalNotifications();

  // The services' start.
  void PreInitSDK();
  void InitSDK();
  void R7Q_requestIDFA();
  /// The host's answer to the identifier request: starts the advertising service.
  void OnRequestIDFA();
  void callbackmethod(bool success, std::string_view message);
  void PreloadAds();
  void OnUpdateConfig();

  // The anti-addiction service.
  void InitAntiAddiction();
  /// Hands the service the features that the tuning values ask for; nothing before it is set up.
  void ConfigureAntiAddiction(const AntiAddictionConfig& features);
  void onAntiAddictionHandler(int resultCode, const std::string& msg);

  // The interstitial's hub handlers.
  void onInterstitialAdReadyEvent() {}
  void onInterstitialAdLoadFailedEvent(const AdError& error);
  void onInterstitialAdOpenedEvent();
  void onInterstitialAdClickedEvent();
  void onInterstitialAdClosedEvent();
  void onInterstitialAdShowSucceededEvent() {}
  void onInterstitialAdShowFailedEvent(const AdError& error);
  void onBannerAdLoadedEvent();
  void onBannerAdLoadFailedEvent(const AdError& error);

  /// Each runs once, when its event comes, and is then cleared.
  std::function<void()> OnInterstitialEndListener;
  std::function<void()> OnInterstitialShowListener;
  std::function<void()> OnInterstitialShowFailedListener;
  std::function<void()> OnInterstitialAdClickedListener;

  bool IsBooted = false;
  bool IsStarted = false;
  bool sdkInited = false;
  bool adInited = false;
  bool IsBannerLoaded = false;
  bool preloadedAds = false;
  bool preregisterNotificaton = false;
  bool isAntiAddictInited = false;
  bool isLogined = false;
  bool isLogining = false;
  std::optional<AnalyticsAccount> account;

 private:
  void SubscribeInterstitialHandlers();

  bool isGamePaused = false;
  bool isVideoPaused = false;
};

}  // namespace drevomil
