/// The fixture for tests of the game's services and of what uses them: the desktop's stand-ins, with the
/// advertising service in lockstep with the frames and quick to load and play, analytics and haptics that
/// only record, and links handed to a program that does nothing. The adverts' thread starts with their
/// first use, and a test that uses them is one of the `Threaded` ones.
#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/Analytics.h"
#include "services/Haptics.h"
#include "services/LocalAdverts.h"
#include "services/LocalAntiAddiction.h"
#include "services/LocalHostApplication.h"
#include "services/LocalNotifications.h"
#include "services/LocalServices.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

/// Both analytics services at once; every event, in order.
class RecordingAnalytics : public IEventAnalytics, public IAccountAnalytics {
 public:
  struct Event {
    std::string name;
    AnalyticsTexts texts;
    /// Whether it came with texts, on the first service.
    bool hasTexts = false;
  };
  struct AccountEvent {
    std::string name;
    double value = 0;
    AnalyticsObjects objects;
  };

  void Start(std::string_view, std::string_view, bool) override { ++eventStarts; }
  void SetUserLevel(int level) override { userLevels.push_back(level); }
  void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}, false}); }
  void LogEvent(std::string_view name, const AnalyticsTexts& values) override {
    events.push_back({std::string(name), values, true});
  }

  void EnableBackgroundSessions(bool) override {}
  void Start(std::string_view, std::string_view) override { ++accountStarts; }
  std::string DeviceId() const override { return "recording-device"; }
  AnalyticsAccount MakeAnonymousAccount() const override { return {.accountId = "recording-account"}; }
  void Login(std::string_view, const AnalyticsAccount& account) override { logins.push_back(account); }
  void LogEvent(std::string_view name, double value, const AnalyticsObjects& values) override {
    accountEvents.push_back({std::string(name), value, values});
  }
  void OnApplicationPause() override { ++pauses; }

  std::vector<Event> events;
  std::vector<AccountEvent> accountEvents;
  std::vector<int> userLevels;
  std::vector<AnalyticsAccount> logins;
  int eventStarts = 0;
  int accountStarts = 0;
  int pauses = 0;
};

class RecordingHaptics : public IHaptics {
 public:
  void Impact(HapticStrength strength) override { impacts.push_back(strength); }
  std::vector<HapticStrength> impacts;
};

/// Writes one line for each callback of the advertising service, from whichever thread, and notes
/// whether any came on the main thread.
class AdvertCallbackLog : public RewardedListener,
                          public InterstitialListener,
                          public BannerListener,
                          public AdvertsStartListener {
 public:
  AdvertCallbackLog();
  std::vector<std::string> Take();
  void Add(std::string line);
  /// For messages from the host, which come on the main thread.
  void AddHostMessage(std::string line);
  bool CalledOnMainThread() const;

  void onRewardedVideoAdLoaded(const std::string&) override { Add("rewarded loaded"); }
  void onRewardedVideoAdLoadFail(const std::string&, const std::string& code, const std::string&) override {
    Add("rewarded load failed " + code);
  }
  void onRewardedVideoAdPlayStart(const std::string&, const AdvertInfo&) override { Add("play start"); }
  void onRewardedVideoAdPlayEnd(const std::string&, const AdvertInfo&) override { Add("play end"); }
  void onReward(const std::string&, const AdvertInfo&) override { Add("reward"); }
  void onRewardedVideoAdPlayClosed(const std::string&, bool isReward, const AdvertInfo&) override {
    Add(isReward ? "closed with reward" : "closed");
  }
  void onRewardedVideoAdPlayFail(const std::string&, const std::string& code, const std::string&) override {
    Add("play failed " + code);
  }
  void onRewardedVideoAdPlayClicked(const std::string&, const AdvertInfo&) override { Add("clicked"); }

  void onInterstitialAdLoad(const std::string&) override { Add("interstitial loaded"); }
  void onInterstitialAdLoadFail(const std::string&, const std::string& code, const std::string&) override {
    Add("interstitial load failed " + code);
  }
  void onInterstitialAdShow(const std::string&, const AdvertInfo&) override { Add("show"); }
  void onInterstitialAdStartPlayingVideo(const std::string&, const AdvertInfo&) override {
    Add("video start");
  }
  void onInterstitialAdEndPlayingVideo(const std::string&, const AdvertInfo&) override { Add("video end"); }
  void onInterstitialAdClick(const std::string&, const AdvertInfo&) override { Add("click"); }
  void onInterstitialAdClose(const std::string&, const AdvertInfo&) override { Add("close"); }
  void onInterstitialAdFailedToPlayVideo(const std::string&, const std::string& code,
                                         const std::string&) override {
    Add("video failed " + code);
  }
  void onInterstitialAdFailedToShow(const std::string&) override { Add("failed to show"); }

  void onAdLoad(const std::string&) override { Add("banner loaded"); }
  void onAdLoadFail(const std::string&, const std::string& code, const std::string&) override {
    Add("banner load failed " + code);
  }
  void onAdCloseButtonTapped(const std::string&, const AdvertInfo&) override { Add("banner close tapped"); }
  void onAdAutoRefresh(const std::string&, const AdvertInfo&) override { Add("banner refreshed"); }
  void onAdAutoRefreshFail(const std::string&, const std::string&, const std::string&) override {
    Add("banner refresh failed");
  }
  void onAdClick(const std::string&, const AdvertInfo&) override { Add("banner click"); }
  void onAdClose(const std::string&, const AdvertInfo&) override { Add("banner closed"); }
  void onAdImpress(const std::string&, const AdvertInfo&) override { Add("banner impression"); }

  void initSuccess() override { Add("started"); }
  void initFail(const std::string& message) override { Add("start failed: " + message); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::thread::id mainThread_;
  bool onMainThread_ = false;
};

/// The stand-ins as a fixture installs them, quick and in lockstep, with analytics and haptics that record.
class StandIns {
 public:
  /// How quickly adverts load and play here, in seconds of real time.
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kVideoSeconds = 1;

  static StandInSettings TestSettings();
  /// After each launch.
  void Install();

  /// Off, the adverts' thread runs free beside the frames, as in the game.
  bool lockstep = true;

  LocalAdverts& adverts() const { return *adverts_; }
  LocalHostApplication& host() const { return *host_; }
  LocalNotifications& notifications() const { return *notifications_; }
  LocalAntiAddiction& antiAddiction() const { return *antiAddiction_; }

  RecordingAnalytics analytics;
  RecordingHaptics haptics;
  AdvertIds ids;

 private:
  LocalAdverts* adverts_ = nullptr;
  LocalHostApplication* host_ = nullptr;
  LocalNotifications* notifications_ = nullptr;
  LocalAntiAddiction* antiAddiction_ = nullptr;
};

class ServicesTest : public EngineTest {
 protected:
  static constexpr float kLoadSeconds = StandIns::kLoadSeconds;
  static constexpr float kVideoSeconds = StandIns::kVideoSeconds;

  void OnLaunch() override { standIns.Install(); }

  LocalAdverts& adverts() const { return standIns.adverts(); }
  LocalHostApplication& host() const { return standIns.host(); }
  LocalNotifications& notifications() const { return standIns.notifications(); }
  LocalAntiAddiction& antiAddiction() const { return standIns.antiAddiction(); }
  /// Starts the advertising service with the shipped ids and waits until it has.
  void StartAdverts();

  StandIns standIns;
  RecordingAnalytics& analytics = standIns.analytics;
  RecordingHaptics& haptics = standIns.haptics;
  AdvertIds& ids = standIns.ids;
};

}  // namespace drevomil
