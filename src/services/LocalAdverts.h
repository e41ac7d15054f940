/// The advertising service of the desktop game: no network, no real adverts, but loads, shows and answers
/// on a thread of its own as a real one does. What each load and show leads to can be scripted.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "services/AdvertScreen.h"
#include "services/Adverts.h"
#include "services/CallbackThread.h"

namespace drevomil {

/// One thing that a shown advert reports, `after` seconds of real time after the one before it. A show
/// fills the screen until its `Closed`, `ShowFailed` or `PlayFailed`; until then no other advert shows.
struct AdvertStep {
  enum Kind {
    Opened,      ///< Starts playing.
    Ended,       ///< Has played to its end.
    Rewarded,    ///< The reward is earned; rewarded videos only.
    Closed,      ///< The player closed it; for a rewarded video, with or without its reward so far.
    Clicked,     ///< The player tapped it.
    ShowFailed,  ///< It could not be shown.
    PlayFailed,  ///< It began, but its video broke off.
    Skipped,     ///< The host application reports that the player skipped it; rewarded videos only.
  };
  Kind kind;
  float after = 0;
};
using AdvertScript = std::vector<AdvertStep>;

/// The outcomes that the game must cope with. `video` is how long the advert plays, in seconds.
namespace AdvertScripts {
AdvertScript RewardThenClose(float video);
/// The reward comes `late` seconds after the close.
AdvertScript CloseThenLateReward(float video, float late);
AdvertScript Skip(float video);
AdvertScript SkipAfterReward(float video);
AdvertScript ShowFailure();
/// An interstitial that plays and is closed.
AdvertScript Watched(float video);
}  // namespace AdvertScripts

enum class LoadOutcome { Fill, NoFill };

class LocalAdverts : public IAdverts {
 public:
  struct Settings {
    float startSeconds = 0.2f;
    float loadSeconds = 1;
    /// The placeholder's countdown.
    float videoSeconds = 5;
    float bannerRefreshSeconds = 30;
    /// See `CallbackThread`.
    bool lockstep = false;
  };
  /// `online` says whether the device reaches the internet; `toHost` hands a message to the host
  /// application, which passes it on to the game.
  LocalAdverts(Settings settings, std::function<bool()> online, std::function<void(std::string)> toHost);
  ~LocalAdverts() override;

  /// The next loads of that kind, in order; after them every load fills.
  void ScriptLoads(AdvertKind kind, std::vector<LoadOutcome> outcomes);
  /// The next shows of that kind, in order. After them the screen decides, or without one the player
  /// watches to the end.
  void ScriptShow(AdvertKind kind, AdvertScript script);
  /// The next start fails.
  void FailNextStart() { failNextStart_ = true; }
  /// Main thread.
  void SetScreen(std::shared_ptr<AdvertScreen> screen) { screen_ = std::move(screen); }
  /// The player taps the shown banner's close button.
  void CloseBanner();
  bool IsBannerVisible() const { return bannerVisible_; }
  /// Waits until every callback that is due has run; see `CallbackThread`.
  void Settle() { thread_->Settle(); }

  void SetChannel(std::string_view channel) override;
  void SetDebugLog(bool on) override { debugLog_ = on; }
  DataConsent GetDataConsent() const override { return DataConsent::Unknown; }
  bool IsEuTraffic() const override { return false; }
  void QueryUserLocation(std::shared_ptr<UserLocationListener> listener) override;
  void Start(std::string_view appId, std::string_view appKey,
             std::shared_ptr<AdvertsStartListener> listener) override;
  void ShowConsentDialog() override;

  void SetRewardedListener(std::shared_ptr<RewardedListener> listener) override;
  void LoadRewarded(std::string_view placement, const AdvertExtras& extras) override;
  bool IsRewardedReady(std::string_view placement) const override;
  void ShowRewarded(std::string_view placement) override;

  void SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) override;
  void LoadInterstitial(std::string_view placement, const AdvertExtras& extras) override;
  bool IsInterstitialReady(std::string_view placement) const override;
  void ShowInterstitial(std::string_view placement, const AdvertExtras& extras) override;

  void SetBannerListener(std::shared_ptr<BannerListener> listener) override;
  void LoadBanner(std::string_view placement, const AdvertExtras& extras) override;
  void ShowBanner(std::string_view placement, BannerRect rect) override;
  void ReshowBanner(std::string_view placement) override;
  void HideBanner(std::string_view placement) override;
  void RemoveBanner(std::string_view placement) override;

 private:
  /// What the service holds of one advert kind.
  struct Stock {
    std::set<std::string, std::less<>> loading;
    std::set<std::string, std::less<>> ready;
    std::deque<LoadOutcome> loads;
    std::deque<AdvertScript> shows;
  };

  Stock& StockOf(AdvertKind kind) { return stocks_[static_cast<int>(kind)]; }
  const Stock& StockOf(AdvertKind kind) const { return stocks_[static_cast<int>(kind)]; }
  /// Any thread. Runs `call` on the service's thread `delay` seconds from the last frame.
  void Later(double delay, std::function<void()> call);
  /// Answers on the thread once the load time has passed.
  void Load(AdvertKind kind, std::string_view placement);
  void FinishLoad(AdvertKind kind, const std::string& placement, std::string_view failure);
  enum class Taking { Taken, NotReady, Busy };
  /// Takes the ready advert onto the screen.
  Taking TakeReady(AdvertKind kind, std::string_view placement);
  void Play(AdvertKind kind, const std::string& placement);
  void RunScript(AdvertKind kind, const std::string& placement, const AdvertScript& script, double delay);
  void Report(AdvertKind kind, const std::string& placement, AdvertStep::Kind step, bool rewarded);
  void ReportRewarded(const std::string& placement, AdvertStep::Kind step, bool rewarded);
  void ReportInterstitial(const std::string& placement, AdvertStep::Kind step);
  void Trace(std::string_view what, const std::string& placement) const;
  void RefreshBanner(std::string placement, int generation);

  Settings settings_;
  std::function<bool()> online_;
  std::function<void(std::string)> toHost_;
  std::shared_ptr<AdvertScreen> screen_;

  /// Guards the stocks and the started flag, which the thread reads and writes too.
  mutable std::mutex mutex_;
  Stock stocks_[3];
  bool started_ = false;
  bool onScreen_ = false;
  /// Has the thread write each callback to the log.
  std::atomic<bool> debugLog_ = false;
  /// Ends the refreshes of a banner that has gone.
  std::atomic<int> bannerGeneration_ = 0;

  /// Held while a listener runs, so that a replaced one is never still running.
  std::recursive_mutex listenersMutex_;
  std::shared_ptr<RewardedListener> rewarded_;
  std::shared_ptr<InterstitialListener> interstitial_;
  std::shared_ptr<BannerListener> banner_;

  // Main thread only.
  BannerRect bannerRect_;
  std::string bannerPlacement_;
  bool bannerVisible_ = false;
  bool failNextStart_ = false;

  std::shared_ptr<CallbackThread> thread_;
};

}  // namespace drevomil
