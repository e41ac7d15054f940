/*
 * Runs rewarded videos and interstitials from the request to the caller's callback, with the
 * pause, the muting and the analytics around them. A rewarded video's callbacks travel in a shared
 * request held by the hub's listeners; the hub runs those on the raising thread, so they post
 * their work to the main thread. Interstitial outcomes come through listeners set on the game
 * launcher instead. Both kinds set their listeners before the advert is shown.
 * `PlayInterstitialAd` does not test the frequency limits itself; `CheckInterstitialAdCanPlay`
 * answers for them.
 */
#include "platform/GameHelperAdverts.h"

#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "core/MainThreadDispatcher.h"
#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/GameHelperAnalytics.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "platform/MediationAgent.h"
#include "platform/PlatformPort.h"
#include "profile/UserData.h"
#include "services/HostApplication.h"

namespace drevomil::GameHelper {
namespace {

// The two "ad_type" values of the analytics, Chinese for "rewarded video" and "full-screen video".
// They are reported data, not interface text.
constexpr std::string_view kRewardedType = "激励视频";
constexpr std::string_view kInterstitialType = "全屏视频";

// Tells one request's subscriptions apart in their keys. Each play makes a new request, so its
// keys differ from those of the request still subscribed, and its listeners replace the old ones
// instead of being refused as repeats.
enum Reaction { kClicked, kRewarded, kClosed, kShowFailed, kOpened, kSkipped };

/// One `PlayRewardVideo` call, kept by the listeners that it subscribes.
struct RewardRequest {
  // Owned copies, because the listeners use them after `PlayRewardVideo` has returned and the
  // caller's view may be gone.
  std::string tag;
  std::string level;
  std::string map;
  RewardCallback reward;
  EndCallback end;
  FailCallback fail;
  // A plain bool is enough: only the posted reward task touches it, on the main thread.
  bool paid = false;

  // The address serves as identity. A subscribed listener holds the request, so no other request
  // can have that address meanwhile.
  AdListenerKey Key(Reaction reaction) const { return {.owner = this, .reaction = reaction}; }

  /// The event, then the same for a new or old player.
  void Log(std::string_view name) const {
    const std::string_view pairs[] = {"tag", tag, "level", level, "map", map};
    const AnalyticsArg args[] = {pairs[0], pairs[1], pairs[2], pairs[3], pairs[4], pairs[5]};
    LogEvent(name, args);
    LogEvent(std::string(name) + (UserData->IsNewUser ? "NewUser" : "OldUser"), args);
  }
  // Sends the one event, without the new-player or old-player twin that `Log` adds.
  void LogOnce(std::string_view name) const {
    const AnalyticsArg args[] = {"tag", tag, "level", level, "map", map};
    LogEvent(name, args);
  }
  void QNLog(std::string_view name, std::optional<std::string_view> result = std::nullopt) const {
    std::vector<AnalyticsArg> args{
        "ad_type", kRewardedType, "ad_position_type", GetPositionType(tag), "ad_position", tag};
    if (result) args.insert(args.end(), {"result", *result});
    QNLogEvent(name, args);
  }
};

void MusicVolume(float volume) {
  if (const Ref<AudioController> audio = AudioController::Instance()) audio->BGMSetVolume(volume);
}

// These are the counters that `CheckInterstitialAdCanPlay` compares, so after an advert they must
// climb to their thresholds again before the next interstitial.
void ResetAdvertCounters() {
  GameDataManager->LevelSucceedTimes = 0;
  GameDataManager->TotalPlayDuration = 0;
}

/// Lifts what a rewarded video put up: the pause, the mask and the silence.
void EndVideo() {
  // Clearing the listeners does not cancel tasks already posted: each holds the request itself.
  AdEvents::ClearEvents();
  GameLauncher::Instance().VideoResume();
  ShowLoading(false);
  MusicBack();
}

void ShowRewarded(const RewardRequest& request) {
  // A tag without a scene in the table still shows its video, with an empty scene name.
  MediationAgent::Instance().showRewardedVideo(GetPositionScene(request.tag).value_or(""));
  request.Log(Texts::StatisticsEventRewardedVideo);
}

void Subscribe(const std::shared_ptr<RewardRequest>& request) {
  AdEvents::Hub& hub = AdEvents::Events();
  // Turns a reaction into a listener that only posts. The task copies the arguments, since the
  // raiser's own are gone by the time it runs, and shares the request, which keeps the caller's
  // callbacks alive.
  const auto post = [request](auto reaction) {
    return [request, reaction](auto&&... args) {
      MainThreadDispatcher::AddTask([request, reaction, args...] { reaction(*request, args...); });
    };
  };
  hub.onRewardedVideoAdClickedEvent.Subscribe(request->Key(kClicked),
                                              post([](RewardRequest& r, std::optional<AdPlacement>) {
                                                r.Log(Texts::StatisticsEventRewardedVideoClicked);
                                              }));
  AdEvents::SubscribeRewarded(request->Key(kRewarded),
                              post([](RewardRequest& r, std::optional<AdPlacement> placement) {
                                // A reward is paid once, however often its video reports it.
                                if (std::exchange(r.paid, true)) return;
                                r.Log(Texts::StatisticsEventRewardedVideoSucceed);
                                OnVideoPlaySucceed();
                                if (r.reward) r.reward(placement);
                                r.QNLog("qz_ad_show_end", "success");
                              }));
  // The pause, the mask and the silence are lifted before `end` runs, so the caller's code finds
  // the game resumed. The counters are reset after it.
  AdEvents::SubscribeClosed(request->Key(kClosed), post([](RewardRequest& r) {
                              EndVideo();
                              if (r.end) r.end();
                              ResetAdvertCounters();
                            }));
  // Unlike a close or a skip, a failed show leaves the interstitial counters as they are.
  hub.onRewardedVideoAdShowFailedEvent.Subscribe(request->Key(kShowFailed),
                                                 post([](RewardRequest& r, AdError error) {
                                                   EndVideo();
                                                   if (r.fail) r.fail(error);
                                                   r.QNLog("qz_ad_show");
                                                   r.QNLog("qz_ad_show_end", "fail");
                                                 }));
  // `ClearEvents` does not drop this listener. It holds its request until the next one's listener
  // replaces it, as the event keeps a single listener.
  hub.onRewardedVideoAdOpenedEvent.Subscribe(request->Key(kOpened),
                                             post([](RewardRequest& r) { r.QNLog("qz_ad_show"); }));
  hub.onRewardedVideoAdShowSkipedEvent.Subscribe(request->Key(kSkipped), post([](RewardRequest& r) {
                                                   EndVideo();
                                                   ResetAdvertCounters();
                                                   r.QNLog("qz_ad_show_end", "skip");
                                                 }));
}

}  // namespace

// The volume comes from the player's setting, not from what it was before the advert: 1 with sound
// on, 0 with it off.
void MusicBack() { MusicVolume(UserData->EnableSound ? 1.f : 0.f); }

void ShowLoading(bool show) { EventDispatcher::TriggerEvent(Texts::EventShowLoading, show); }

void OnVideoPlaySucceed() { UserData->OnVideoPlaySucceed(); }

// The view points into the table, not into the tag, so it outlives the caller's text.
std::optional<std::string_view> GetPositionScene(std::string_view tag) {
  for (const auto& [key, scene] : Texts::VideoPositionScenes) {
    if (key == tag) return scene;
  }
  return std::nullopt;
}

bool IsConnectingNetwork() { return HostApplication->IsInternetReachable(); }

void PlayRewardVideo(RewardCallback reward, EndCallback end, FailCallback fail, std::string_view tag,
                     int mapId) {
  // The level is read once here, so every event of this request reports the same one, even if the
  // player's level changes meanwhile.
  auto request =
      std::make_shared<RewardRequest>(RewardRequest{.tag = std::string(tag),
                                                    .level = std::to_string(UserData->BattleUserLevel()),
                                                    .map = std::to_string(mapId),
                                                    .reward = std::move(reward),
                                                    .end = std::move(end),
                                                    .fail = std::move(fail)});
  Log::Info("reward");
  // With adverts off the reward is paid at once, before this call returns, with no placement;
  // `end` does not run.
  if (GameDataManager->SuperGame || !StaticDatas->SupportAD) {
    OnVideoPlaySucceed();
    if (request->reward) request->reward(std::nullopt);
    return;
  }
  request->QNLog("qz_ad_button_click");
  MusicVolume(0);
  ShowLoading(true);
  request->Log(Texts::StatisticsEventButtonRewardedVideo);
  // Only the mask and the music have changed so far, so only they are put back. Nothing is
  // subscribed or paused yet, and none of the caller's callbacks runs.
  if (!IsConnectingNetwork()) {
    ShowLoading(false);
    MusicBack();
    PlatformPort->ShowMessageBox(Texts::String_CheckNetwork());
    return;
  }
  request->Log(Texts::StatisticsEventRequestRewardedVideo);
  const AnalyticsArg adType[] = {"ad_type", kRewardedType};
  QNLogEvent("qz_ad_request", adType);
  QNLogEvent("qz_ad_send", adType);
  // Must come before the show, so that an early outcome finds its listeners. It also resets the
  // pairing that an earlier video left.
  Subscribe(request);
  GameLauncher::Instance().VideoPause();
  if (MediationAgent::Instance().isRewardedVideoAvailable()) return ShowRewarded(*request);
  const Ref<AdEvents> hub = AdEvents::Instance();
  // Here `fail` gets no error, because no video was shown; a show that fails passes an `AdError`
  // instead.
  const auto failed = [request] {
    EndVideo();
    PlatformPort->ShowMessageBox(Texts::String_NoVideoContent());
    if (request->fail) request->fail(std::nullopt);
    request->Log(Texts::StatisticsEventRewardedVideoFailed);
  };
  if (!hub) {
    Log::Error("adverts: the scene has no advert hub to retry with");
    return failed();
  }
  // The pause, the mask and the listeners stay in place during the retry: success shows the video
  // under them, and failure lifts them through `EndVideo`.
  hub->RetryRewardVideo(
      [request] {
        ShowRewarded(*request);
        request->LogOnce(Texts::StatisticsEventRewardedVideoRetrySucceed);
      },
      failed);
}

// Every limit has to hold. Login delay and play time must be exceeded, while level, interval and
// success count need only be reached: with an InsterstitialCD of 60 and the last interstitial at
// 100, 159 is refused and 160 passes.
bool CheckInterstitialAdCanPlay() {
  const Ref<GameLoader> loader = GameLoader::Instance();
  // Without a loader the time counts as 0, which a login delay of zero or more refuses.
  const float loaderTime = loader ? loader->GameTime : 0;
  const TuningValues& tuning = *StaticDatas;
  const float delay = UserData->LoginTimes == 1 ? tuning.InsterstitialFirstLoginDelay
                                                : tuning.InsterstitialOtherTimesLoginDelay;
  if (!(loaderTime > delay)) return false;
  if (UserData->BattleUserLevel() < tuning.InsterstitalOpenLevel) return false;
  if (Time::RealNow() - interstitialClock->lastInsterstitialTime < tuning.InsterstitialCD) return false;
  if (GameDataManager->LevelSucceedTimes < tuning.InsterstitialResultCount) return false;
  return GameDataManager->TotalPlayDuration > tuning.InsterstitialMinPlayTime;
}

void PlayInterstitialAd(std::function<void()> listener, std::string_view tag, int level) {
  // The caller goes on once, whichever way the interstitial ends.
  auto once = std::make_shared<std::function<void()>>(std::move(listener));
  // The function is emptied before it is called, so a second ending, or one raised from inside the
  // callback, finds nothing to run. An empty listener is skipped too.
  const auto goOn = [once] {
    if (auto callback = std::exchange(*once, nullptr)) callback();
  };
  if (GameDataManager->SuperGame || !StaticDatas->IsInsterstitial) return goOn();
  // Copies for the listeners below, which run after the caller's view of the tag may be gone.
  const std::string position(tag);
  const std::string positionType(GetPositionType(tag));
  const AnalyticsArg pairs[] = {"ad_type",    kInterstitialType, "ad_position_type",
                                positionType, "ad_position",     position};
  QNLogEvent("qz_fv_button_click", pairs);
  GameLauncher& shell = GameLauncher::Instance();
  // Dropped before the readiness test, so that an early return does not leave the previous
  // interstitial's end listener in place.
  shell.OnInterstitialEndListener = nullptr;
  // Nothing ready: the caller goes on at once, and the counters and the interval are not spent.
  if (!MediationAgent::Instance().isInterstitialReady()) return goOn();
  ShowLoading(true);
  ResetAdvertCounters();
  // The interval runs from the attempt, not from the end of the advert, so a show that fails uses
  // it up as well.
  interstitialClock->lastInsterstitialTime = Time::RealNow();
  const AnalyticsArg adType[] = {"ad_type", kInterstitialType};
  QNLogEvent("qz_fv_request", adType);
  QNLogEvent("qz_fv_send", adType);
  shell.VideoPause();
  MusicVolume(0);
  const auto resume = [] {
    GameLauncher::Instance().VideoResume();
    MusicBack();
  };
  // At the end the caller goes on before the game resumes; after a failed show the game resumes
  // first. Through `goOn` the caller's function runs once even if both are reported.
  shell.OnInterstitialEndListener = [goOn, resume] {
    goOn();
    resume();
  };
  shell.OnInterstitialShowFailedListener = [goOn, resume] {
    resume();
    goOn();
  };
  shell.OnInterstitialShowListener = [position, positionType] {
    QNLogEvent("qz_fv_show",
               {"ad_type", kInterstitialType, "ad_position_type", positionType, "ad_position", position});
    LogEvent("InterstitialSucceed", {"tag", position});
  };
  shell.OnInterstitialAdClickedListener = [position] { LogEvent("InterstitialClicked", {"tag", position}); };
  // Comes after the assignments above, so that an outcome reported at once meets this
  // interstitial's listeners and not the last one's.
  MediationAgent::Instance().showInterstitial();
  LogEvent("Interstitial", {"tag", position, "level", level});
}

}  // namespace drevomil::GameHelper
