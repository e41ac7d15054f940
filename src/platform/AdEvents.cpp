/*
 * Carries advert results to the current advert's listeners, pairs a rewarded video's reward with
 * its close, retries loads and reads the host's remote configuration. Results arrive as direct
 * calls to the static raises or as host messages, which `OnMessage` turns into the same raises. A
 * raise copies an event's listeners under the event's lock and runs the copy unlocked, on the
 * calling thread. Where the pairing lock and an event's own lock are both held, the pairing lock
 * is taken first; keep that order. The flags and listeners live in the hub, so the component
 * itself is needed only for messages and retries.
 */
#include "platform/AdEvents.h"

#include <charconv>

#include "data/StaticDatas.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "platform/AdAdapter.h"
#include "platform/GameLauncher.h"
#include "platform/MediationAgent.h"
#include "profile/UserData.h"
#include "services/BoundedJson.h"
#include "services/HostApplication.h"

namespace drevomil {
namespace {

constexpr PerRun<AdEvents::Hub> hub;
constexpr PerRun<Ref<AdEvents>> instance;

// Both sums in the retry loop grow by this step. A quarter is exact in binary, so four steps make
// exactly 1.
constexpr float kRetryStepSeconds = 0.25f;
/// A host message is a small object; anything larger or deeper is not one.
constexpr JsonLimits kMessageLimits{.bytes = 16 * 1024, .depth = 4};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// An empty list runs nothing, so the close, reward and skip handlers call this whether or not a
// reward is due.
void RaiseRewarded(const std::vector<AdEvent<std::optional<AdPlacement>>::Callback>& listeners,
                   const std::optional<AdPlacement>& placement) {
  AdEvent<std::optional<AdPlacement>>::Run(listeners, placement);
}

// Asking a JSON value for a string throws when it holds another type, so other values are given as
// their JSON text: the number 3 becomes "3".
std::string TextOf(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string AdError::ToString() const { return std::to_string(code) + " : " + description; }

AdEvents::Hub& AdEvents::Events() { return *hub; }

Ref<AdEvents> AdEvents::Instance() { return *instance; }

void AdEvents::Awake() {
  *instance = this;
  Object().SetName(std::string(kReceiverName));
  Object().SurviveSceneLoads();
  // The result is not needed: the call makes the hub here, on the main thread, so that a service
  // thread need not be the first to touch it.
  Events();
  const Ref<AdEvents> self = this;
  HostApplication->SetMessageReceiver([self](const std::string& message) {
    if (self) self->OnMessage(message);
  });
}

void AdEvents::OnDestroy() {
  // A component that has been replaced as the instance leaves both the instance and the message
  // receiver to its successor.
  if (instance->Get() != this) return;
  *instance = nullptr;
  if (HostApplication.IsWired()) HostApplication->SetMessageReceiver({});
}

void AdEvents::SubscribeClosed(AdListenerKey key, std::function<void()> callback) {
  Hub& events = Events();
  // A repeated key ends here with the pairing untouched, so a reward that waits for its close is
  // not lost.
  if (!events.onRewardedVideoAdClosedEvent.Subscribe(key, std::move(callback))) return;
  const std::scoped_lock lock(events.pairing);
  events.isClosed = events.isRewarded = false;
  events.lastSsp.reset();
}

void AdEvents::SubscribeRewarded(AdListenerKey key,
                                 std::function<void(std::optional<AdPlacement>)> callback) {
  Hub& events = Events();
  if (!events.onRewardedVideoAdRewardedEvent.Subscribe(key, std::move(callback))) return;
  const std::scoped_lock lock(events.pairing);
  events.isClosed = events.isRewarded = false;
  events.lastSsp.reset();
}

void AdEvents::ClearEvents() {
  Hub& events = Events();
  events.onRewardedVideoAdShowFailedEvent.Clear();
  events.onRewardedVideoAdClosedEvent.Clear();
  events.onRewardedVideoAdEndedEvent.Clear();
  events.onRewardedVideoAdClickedEvent.Clear();
  events.onRewardedVideoAdShowSkipedEvent.Clear();
  const std::scoped_lock lock(events.pairing);
  // Closed without a reward keeps the rewarded listener; the other combinations drop it. If the
  // reward came first, the close has reset both flags and copied the listener before the closed
  // listeners run, so a clear made by one of them does not stop that reward.
  if (!(events.isClosed && !events.isRewarded)) events.onRewardedVideoAdRewardedEvent.Clear();
}

void AdEvents::onRewardedVideoAdShowFailed(std::string_view) {
  Events().onRewardedVideoAdShowFailedEvent.Raise(AdError{});
}

void AdEvents::onRewardedVideoAdOpened(std::string_view) { Events().onRewardedVideoAdOpenedEvent.Raise(); }

void AdEvents::onRewardedVideoAdStarted(std::string_view) { Events().onRewardedVideoAdStartedEvent.Raise(); }

void AdEvents::onRewardedVideoAdEnded(std::string_view) {
  // One copy serves the log and the run, so the log tells what really ran.
  const auto listeners = Events().onRewardedVideoAdEndedEvent.Listeners();
  Log::Info("onRewardedVideoAdEnded:{}", TrueFalse(!listeners.empty()));
  AdEvent<>::Run(listeners);
}

void AdEvents::onRewardedVideoAdClicked(std::string_view) {
  Events().onRewardedVideoAdClickedEvent.Raise(std::nullopt);
}

void AdEvents::onRewardedVideoAdClosed(std::string_view) {
  Hub& events = Events();
  std::vector<AdEvent<>::Callback> closed;
  std::vector<AdEvent<std::optional<AdPlacement>>::Callback> rewarded;
  std::optional<AdPlacement> placement;
  {
    // The lock covers only the decision and the copies. Listeners run after its release because
    // one may subscribe or call `ClearEvents`, which take this same non-recursive lock.
    const std::scoped_lock lock(events.pairing);
    auto closedListeners = events.onRewardedVideoAdClosedEvent.Listeners();
    Log::Info("onRewardedVideoAdClosed:{} closed:{} reward:{}", TrueFalse(!closedListeners.empty()),
              TrueFalse(events.isClosed), TrueFalse(events.isRewarded));
    // While an earlier close still waits for its reward, a repeated close does not run the closed
    // listener again.
    if (!events.isClosed) closed = std::move(closedListeners);
    // Reward first, then close: isRewarded is true here, so the rewarded list is filled, both
    // flags go back to false and the reward follows the closed listener. Close first: only
    // isClosed is set, and `onRewardedVideoAdRewarded` pays when the reward comes.
    if (events.isRewarded) {
      rewarded = events.onRewardedVideoAdRewardedEvent.Listeners();
      placement = std::exchange(events.lastSsp, std::nullopt);
      events.isRewarded = events.isClosed = false;
    } else {
      events.isClosed = true;
    }
  }
  AdEvent<>::Run(closed);
  RaiseRewarded(rewarded, placement);
}

void AdEvents::onRewardedVideoAdRewarded(std::string_view) {
  Hub& events = Events();
  std::vector<AdEvent<std::optional<AdPlacement>>::Callback> rewarded;
  {
    const std::scoped_lock lock(events.pairing);
    auto listeners = events.onRewardedVideoAdRewardedEvent.Listeners();
    Log::Info("onRewardedVideoAdRewarded:{} closed:{} reward:{}", TrueFalse(!listeners.empty()),
              TrueFalse(events.isClosed), TrueFalse(events.isRewarded));
    // Without a listener the reward is dropped and the flags stay as they are, so nothing is held
    // over.
    if (listeners.empty()) return;
    // After a close the reward is paid at once and the pair is finished. Before one it is only
    // noted, and the close or the skip pays it.
    if (events.isClosed) {
      rewarded = std::move(listeners);
      events.isRewarded = events.isClosed = false;
      events.lastSsp.reset();
    } else {
      events.isRewarded = true;
      events.lastSsp.reset();
    }
  }
  RaiseRewarded(rewarded, std::nullopt);
}

void AdEvents::onRewardedVideoAdShowSkip(std::string_view) {
  Hub& events = Events();
  std::vector<AdEvent<>::Callback> skipped;
  std::vector<AdEvent<std::optional<AdPlacement>>::Callback> rewarded;
  std::optional<AdPlacement> placement;
  {
    const std::scoped_lock lock(events.pairing);
    skipped = events.onRewardedVideoAdShowSkipedEvent.Listeners();
    // A skip stands in for the close when a reward is already noted, and pays it after the skipped
    // listener. It leaves isClosed as it was.
    if (events.isRewarded) {
      rewarded = events.onRewardedVideoAdRewardedEvent.Listeners();
      placement = std::exchange(events.lastSsp, std::nullopt);
      events.isRewarded = false;
    }
  }
  AdEvent<>::Run(skipped);
  RaiseRewarded(rewarded, placement);
}

void AdEvents::onInterstitialAdReady() { Events().onInterstitialAdReadyEvent.Raise(); }

void AdEvents::onInterstitialAdLoadFailed(std::string_view) {
  Events().onInterstitialAdLoadFailedEvent.Raise(AdError{});
}

void AdEvents::onInterstitialAdOpened(std::string_view) { Events().onInterstitialAdOpenedEvent.Raise(); }

void AdEvents::onInterstitialAdClosed(std::string_view) { Events().onInterstitialAdClosedEvent.Raise(); }

void AdEvents::onInterstitialAdShowSucceeded(std::string_view) {
  Events().onInterstitialAdShowSucceededEvent.Raise();
}

void AdEvents::onInterstitialAdShowFailed(std::string_view) {
  Events().onInterstitialAdShowFailedEvent.Raise(AdError{});
}

void AdEvents::onInterstitialAdClicked(std::string_view) { Events().onInterstitialAdClickedEvent.Raise(); }

void AdEvents::RetryRewardVideo(std::function<void()> succeed, std::function<void()> failed) {
  if (!StaticDatas->IsRewardRetry) {
    if (failed) failed();
    return;
  }
  // The exchange tests and claims the flag in one step; `DoRetryRewardVideo` gives it back.
  if (Events().isRetryRewarding.exchange(true)) return;
  StartRoutine(DoRetryRewardVideo(std::move(succeed), std::move(failed)));
}

Routine AdEvents::DoRetryRewardVideo(std::function<void()> succeed, std::function<void()> failed) {
  float delay = 0;
  float lastLoad = 0;
  // A failure 2 seconds ago with a retry delay of 5 waits 3 seconds more. A negative difference,
  // or a delay already past, goes straight to the loop.
  const float sinceFailure = Time::Now() - AdAdapter::RewardLoadFailedTime();
  if (sinceFailure >= 0 && sinceFailure < StaticDatas->RewardRetryDelayTime) {
    co_await WaitRealSeconds(StaticDatas->RewardRetryDelayTime - sinceFailure);
  }
  MediationAgent& agent = MediationAgent::Instance();
  // The wait is counted in steps, not measured: a RewardRetryWaitTime of 10 allows at most 40 of
  // them.
  while (!agent.isRewardedVideoReady() && delay < StaticDatas->RewardRetryWaitTime) {
    Log::Warning("DoRetryRewardVideo is retry load:{} dely:{}", lastLoad, delay);
    // A load is asked for only in a step where lastLoad is zero, and not while another runs. With
    // a RewardLoadWaitTime of 1 those are the first step and every fourth one after it, as 1 wraps
    // back to 0.
    if (!agent.isRewardedVideoLoading() && lastLoad <= 0) {
      lastLoad = 0;
      agent.loadRewardedVideo();
    }
    co_await WaitRealSeconds(kRetryStepSeconds);
    delay += kRetryStepSeconds;
    lastLoad += kRetryStepSeconds;
    if (lastLoad >= StaticDatas->RewardLoadWaitTime) lastLoad = 0;
  }
  Log::Warning("DoRetryRewardVideo delay:{}", delay);
  // Cleared before the callbacks run, so that one of them can start a new retry.
  Events().isRetryRewarding = false;
  // A fresh check decides, not the reason the loop ended, so a video that arrives during the last
  // step still counts.
  if (agent.isRewardedVideoAvailable()) {
    if (succeed) succeed();
  } else if (failed) {
    failed();
  }
}

void AdEvents::OnMessage(const std::string& json) {
  std::string refusal;
  const std::optional<nlohmann::json> message = ParseBoundedJson(json, refusal, kMessageLimits);
  // Past this test both keys exist, so the `at` calls below cannot throw for a missing one.
  if (!message || !message->is_object() || !message->contains("method") || !message->contains("params")) {
    Log::Error("host message refused: {}",
               message ? "it is not an object with a method and params" : refusal);
    return;
  }
  Log::Info("OnMessage:{}", json);
  const std::string method = TextOf(message->at("method"));
  const std::string params = TextOf(message->at("params"));
  // Other params of this method are ignored. "Show" raises the opened event; no message raises the
  // started one.
  if (method == "OnRewardVideoEvent") {
    if (params == "Show") return onRewardedVideoAdOpened(params);
    if (params == "Click") return onRewardedVideoAdClicked(params);
    if (params == "Complete") return onRewardedVideoAdEnded(params);
    if (params == "Reward") return onRewardedVideoAdRewarded(params);
    if (params == "Close") return onRewardedVideoAdClosed(params);
    if (params == "Skip") return onRewardedVideoAdShowSkip(params);
    if (params == "Error") return onRewardedVideoAdShowFailed(params);
    return;
  }
  if (method == HostCalls::kUpdateConfig) return StaticDatas->OnUpdateConfig();
  if (method == HostCalls::kAdvertisingIdAnswer) return GameLauncher::Instance().OnRequestIDFA();
}

std::string AdEvents::GetConfigValue(std::string_view key) {
  // A failed host call becomes an empty text, which makes the typed readers below return their
  // defaults.
  try {
    return HostApplication->CallStatic(HostCalls::kGetConfigValue, key);
  } catch (const std::exception& error) {
    Log::Error("remote configuration: {}", error.what());
    return {};
  }
}

void AdEvents::SetConfigValue(std::string_view key, const std::function<void(std::string_view)>& setter) {
  const std::string value = GetConfigValue(key);
  if (value.empty()) return;
  // The setter gets a view of a local string, so it must copy what it keeps. If it throws, the
  // text is not cached.
  setter(value);
  UserData->WriteCacheValue(key, value);
}

int AdEvents::GetConfigInt(std::string_view key, int defaultValue) {
  const std::string value = GetConfigValue(key);
  int parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // The whole text has to be the number: "12" gives 12, while "12px", " 12", "+12" and a value too
  // large for an int give the default.
  return value.empty() || error != std::errc() || end != value.data() + value.size() ? defaultValue : parsed;
}

// The type of the default picks this overload: with 2.f the text "1.5" is read, which the int one
// would refuse.
float AdEvents::GetConfigInt(std::string_view key, float defaultValue) {
  const std::string value = GetConfigValue(key);
  float parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  return value.empty() || error != std::errc() || end != value.data() + value.size() ? defaultValue : parsed;
}

bool AdEvents::GetConfigBoolean(std::string_view key, bool defaultValue) {
  std::string value = GetConfigValue(key);
  // The cast is needed because `tolower` is undefined for most negative values, and a byte above
  // 127 can be negative as a char.
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (value == "true") return true;
  if (value == "false") return false;
  // "TRUE" was accepted above; "1", "yes" and an empty text end here.
  return defaultValue;
}

}  // namespace drevomil
