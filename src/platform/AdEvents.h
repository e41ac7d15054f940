/// The advert event hub and the receiving end of the host application's messages.
///
/// The advert adapter raises one event per advert outcome from the advertising service's threads, and the
/// advert flows listen to them. A rewarded video's reward and close may come in either order: the hub
/// pairs them, and raises the rewarded event only once both are in, after the closed event. The host's
/// messages report advert results, announce remote configuration and answer the advertising-identifier
/// request.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

/// Every advert failure that the hub raises is code -1 with an empty description.
struct AdError {
  std::string description;
  int code = -1;

  /// "-1 : " and the description.
  std::string ToString() const;
};

/// What a reward was for. The hub never has one to give: its events carry none.
struct AdPlacement {
  std::string rewardName;
  int rewardAmount = 0;
  std::string placementName;
};

/// Who subscribes, and which of its reactions: a second subscription under the same key is the same one.
struct AdListenerKey {
  const void* owner = nullptr;
  int reaction = 0;
  bool operator==(const AdListenerKey&) const = default;
};

/// One event of the hub. Subscriptions come from the main thread; raises from any thread run the listeners
/// that the event held when it was raised, on the raising thread.
template <class... Args>
class AdEvent {
 public:
  using Callback = std::function<void(Args...)>;
  /// A single event keeps one listener, which a different subscription replaces.
  explicit AdEvent(bool single) : single_(single) {}

  /// False for a listener that is subscribed already, which stays as it was.
  bool Subscribe(AdListenerKey key, Callback callback) {
    const std::scoped_lock lock(mutex_);
    for (const auto& entry : listeners_) {
      if (entry.first == key) return false;
    }
    if (single_) listeners_.clear();
    listeners_.emplace_back(key, std::move(callback));
    return true;
  }
  void Unsubscribe(AdListenerKey key) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(listeners_, [&](const auto& entry) { return entry.first == key; });
  }
  void Clear() {
    const std::scoped_lock lock(mutex_);
    listeners_.clear();
  }
  bool HasListener() const {
    const std::scoped_lock lock(mutex_);
    return !listeners_.empty();
  }
  std::vector<Callback> Listeners() const {
    const std::scoped_lock lock(mutex_);
    std::vector<Callback> callbacks;
    for (const auto& entry : listeners_) callbacks.push_back(entry.second);
    return callbacks;
  }
  static void Run(const std::vector<Callback>& callbacks, Args... args) {
    for (const Callback& callback : callbacks) callback(args...);
  }
  void Raise(Args... args) const { Run(Listeners(), args...); }

 private:
  bool single_;
  mutable std::mutex mutex_;
  std::vector<std::pair<AdListenerKey, Callback>> listeners_;
};

class AdEvents : public Component {
 public:
  /// What the host application addresses its messages to.
  static constexpr std::string_view kReceiverName = "AdEventsReceiver";

  /// The hub's events and pairing state, for the run.
  struct Hub {
    AdEvent<AdError> onRewardedVideoAdShowFailedEvent{true};
    AdEvent<> onRewardedVideoAdOpenedEvent{true};
    AdEvent<> onRewardedVideoAdClosedEvent{true};
    AdEvent<> onRewardedVideoAdStartedEvent{true};
    AdEvent<> onRewardedVideoAdEndedEvent{true};
    AdEvent<std::optional<AdPlacement>> onRewardedVideoAdRewardedEvent{true};
    AdEvent<std::optional<AdPlacement>> onRewardedVideoAdClickedEvent{true};
    AdEvent<> onRewardedVideoAdShowSkipedEvent{true};
    AdEvent<> onInterstitialAdReadyEvent{false};
    AdEvent<AdError> onInterstitialAdLoadFailedEvent{false};
    AdEvent<> onInterstitialAdOpenedEvent{false};
    AdEvent<> onInterstitialAdClosedEvent{false};
    AdEvent<> onInterstitialAdShowSucceededEvent{false};
    AdEvent<AdError> onInterstitialAdShowFailedEvent{false};
    AdEvent<> onInterstitialAdClickedEvent{false};

    /// Guards the pairing flags.
    std::mutex pairing;
    bool isClosed = false;
    bool isRewarded = false;
    std::optional<AdPlacement> lastSsp;
    std::atomic<bool> isRetryRewarding = false;
  };
  /// Made on the main thread; the adapter's threads use it only while the adapter lives.
  static Hub& Events();
  /// The component, or null before the scene has made it.
  static Ref<AdEvents> Instance();

  // Subscriptions, main thread. A new closed or rewarded listener starts the pairing afresh, even where
  // the last one was cleared, so that what an earlier video left cannot pay the next one early.
  static void SubscribeClosed(AdListenerKey key, std::function<void()> callback);
  static void SubscribeRewarded(AdListenerKey key, std::function<void(std::optional<AdPlacement>)> callback);
  /// Drops the rewarded video's listeners, except the opened and started ones. The rewarded listener stays
  /// while a closed video's reward may still come, so that a late reward is paid.
  static void ClearEvents();

  // Raises, from any thread.
  static void onRewardedVideoAdShowFailed(std::string_view text = {});
  static void onRewardedVideoAdOpened(std::string_view text = {});
  static void onRewardedVideoAdStarted(std::string_view text = {});
  static void onRewardedVideoAdEnded(std::string_view text = {});
  static void onRewardedVideoAdClicked(std::string_view text = {});
  static void onRewardedVideoAdClosed(std::string_view text = {});
  static void onRewardedVideoAdRewarded(std::string_view text = {});
  static void onRewardedVideoAdShowSkip(std::string_view text = {});
  static void onInterstitialAdReady();
  static void onInterstitialAdLoadFailed(std::string_view text = {});
  static void onInterstitialAdOpened(std::string_view text = {});
  static void onInterstitialAdClosed(std::string_view text = {});
  static void onInterstitialAdShowSucceeded(std::string_view text = {});
  static void onInterstitialAdShowFailed(std::string_view text = {});
  static void onInterstitialAdClicked(std::string_view text = {});

  /// Waits in real time for a rewarded video, loading one now and then, and runs one of the two. Does
  /// nothing while a retry runs; runs `failed` at once when retries are off.
  void RetryRewardVideo(std::function<void()> succeed, std::function<void()> failed);
  bool IsRetryRewarding() const { return Events().isRetryRewarding; }

  /// A message from the host application: a JSON object with the texts "method" and "params". One that
  /// is not, or is too large or too deeply nested, is logged and changes nothing.
  void OnMessage(const std::string& json);

  /// The host's remote-configuration text for a key; empty when it has none or the call fails.
  static std::string GetConfigValue(std::string_view key);
  /// Runs the setter with the host's text, then caches the text; nothing when the host has none.
  static void SetConfigValue(std::string_view key, const std::function<void(std::string_view)>& setter);
  static int GetConfigInt(std::string_view key, int defaultValue);
  static float GetConfigInt(std::string_view key, float defaultValue);
  static bool GetConfigBoolean(std::string_view key, bool defaultValue);

 private:
  void Awake() override;
  void OnDestroy() override;
  Routine DoRetryRewardVideo(std::function<void()> succeed, std::function<void()> failed);
};

}  // namespace drevomil
