/*
 * Drives the application from boot to shutdown and passes control between the platform services.
 * `Boot` loads the data before anything that reads it; `PreInitSDK` starts the analytics that
 * `InitSDK` then logs in to. From there the advertising start is a chain: the identifier request
 * goes to the host, its answer initialises the adapter, and that leads to the delayed preload.
 * Flags on the one shared launcher keep repeated calls from redoing the guarded steps, and the
 * interstitial handlers that touch shared state post their work to the main thread.
 */
#include "platform/GameLauncher.h"

#include "core/Extensions.h"
#include "core/GameHelper.h"
#include "core/MainThreadDispatcher.h"
#include "core/TimerDelay.h"
#include "data/DataPort.h"
#include "data/GameDataManager.h"
#include "data/ServiceSettings.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "platform/AdAdapter.h"
#include "platform/AdEvents.h"
#include "platform/GameHelperAdverts.h"
#include "platform/GameHelperAnalytics.h"
#include "platform/GameLoader.h"
#include "platform/MediationAgent.h"
#include "platform/PlatformPort.h"
#include "profile/StoredDate.h"
#include "profile/UserData.h"
#include "services/AntiAddiction.h"
#include "services/HostApplication.h"
#include "services/Notifications.h"

namespace drevomil {
namespace {

constexpr PerRun<GameLauncher> launcher;

constexpr std::chrono::minutes kDaily{24 * 60};
constexpr float kPreloadDelaySeconds = 1;
/// After a close the next interstitial loads sooner than after a failed load.
constexpr float kInterstitialAfterCloseSeconds = 5;
constexpr float kInterstitialAfterFailureSeconds = 30;

// The address of the `launcher` constant serves as the owner, which identifies the shell without
// creating it. The number tells its handlers apart, so two subscriptions must not share one.
constexpr AdListenerKey ShellKey(int reaction) { return {.owner = &launcher, .reaction = reaction}; }

Routine DoPreloadAds() {
  co_await WaitRealSeconds(kPreloadDelaySeconds);
  Log::Guard("preloading adverts", [] {
    // Requested before the adapter is looked up, so a missing adapter costs the two time stamps
    // but not the rewarded video.
    MediationAgent::Instance().loadRewardedVideo();
    const Ref<AdAdapter> adapter = AdAdapter::Instance();
    if (!adapter) return;
    adapter->Flags().LastRequestBannerTime = Time::Now();
    adapter->Flags().LastRequestInterstitialTime = Time::Now();
  });
}

}  // namespace

GameLauncher& GameLauncher::Instance() { return *launcher; }

void GameLauncher::Boot(std::span<const Prefab> objects) {
  // The flag is set before the work, so a second call returns even if the first one is still
  // running or was aborted.
  if (std::exchange(IsBooted, true)) return;
  try {
    GameDataManager->InitDatas();
  } catch (const ContentError& error) {
    // A table that the game cannot run on ends it here, before the save is touched.
    Application::Abort(error.what());
    return;
  }
  // The battle driver reaches the battle manager as it is made.
  PlatformPort->CreateBattleManager();
  for (const Prefab& object : objects) {
    if (object) Instantiate(object);
  }
  Screen::SetNeverSleep(true);
  // Comes last, when the battle manager and the start-up objects already exist.
  GameDataManager->Start();
}

void GameLauncher::FirstRun() {
  if (std::exchange(IsStarted, true)) return;
  Application::SetTargetFrameRate(StaticDatas->targetFrameRate);
}

void GameLauncher::GamePause() {
  isGamePaused = true;
  CheckPaused();
}

void GameLauncher::GameResume() {
  isGamePaused = false;
  CheckPaused();
}

void GameLauncher::VideoPause() {
  isVideoPaused = true;
  CheckPaused();
}

void GameLauncher::VideoResume() {
  isVideoPaused = false;
  CheckPaused();
}

// Derives the state from both flags, so the order of resumes does not matter: if the player pauses
// and an advert then opens and closes, `isGamePaused` still holds the scale at 0. The flags do not
// count: two `GamePause` calls are undone by one `GameResume`.
void GameLauncher::CheckPaused() {
  const bool paused = isGamePaused || isVideoPaused;
  Time::SetScale(paused ? 0 : 1);
  SetSuspended(paused);
}

bool GameLauncher::IsSuspended() const { return PlatformPort->IsWorldSuspended(); }

// Sets the world directly and leaves the pause flags alone, so the next `CheckPaused` overrides
// it.
void GameLauncher::SetSuspended(bool suspended) { PlatformPort->SetWorldSuspended(suspended); }

void GameLauncher::OnAppPause(bool paused) { MediationAgent::Instance().onApplicationPause(paused); }

void GameLauncher::OnAppFocus(bool enterGame) {
  if (enterGame) return cancelAllLocalNotifications();
  // Saved ahead of the notification test, so the profile is written even when local pushes are
  // off.
  UserData->SaveUserData();
  if (!preregisterNotificaton || !StaticDatas->IsLocalPush) return;
  // Clears the earlier set first; otherwise leaving the game repeatedly would pile up duplicates.
  cancelAllLocalNotifications();
  const LocalTime now = Calendar::Now();
  // These minutes count from the moment of leaving, and each entry fires once.
  for (const auto& [minutes, texts] : StaticDatas->PushTips) {
    scheduleNotification(minutes, Extensions::Random(texts), now, false, EarningId);
  }
  // The daily minutes count from midnight, which makes them a time of day: 720 means noon.
  const LocalTime midnight = StoredDate::StartOfDay(now);
  for (const auto& [minutes, texts] : StaticDatas->PushTipsDaily) {
    scheduleNotification(minutes, Extensions::Random(texts), midnight, true, ReminderId);
  }
}

void GameLauncher::OnAppQuit() {
  // This is scaled time, which stands still during a pause, so the figure is not the wall-clock
  // length of the session.
  const double seconds = Time::clock->scaled;
  Log::Info("Application ending after {} seconds", seconds);
  const int level = UserData->BattleUserLevel();
  GameHelper::LogEvent(
      UserData->IsNewUser ? Texts::StatisticsEventQuitGameNewUer : Texts::StatisticsEventQuitGameOldUer,
      {"state", PlatformPort->HubStateName(), "level", level});
  // The pair "level" is the profile's level now. It travels beside the header's "lev", which holds
  // whatever was stored last, so the two can differ.
  GameHelper::QNLogEvent("qz_quit",
                         {"state", PlatformPort->IsBattleRunning() ? "battle" : "main", "level", level});
}

void GameLauncher::Shutdown() {
  // Touched only when wired, so that a run ending without this service can still shut down.
  if (AccountAnalytics.IsWired()) AccountAnalytics->OnApplicationPause();
  Log::Info("onDestroy");
}

void GameLauncher::PreregisterNotificaton() {
  // With pushes switched off the flag stays unset, which lets `OnUpdateConfig` register the
  // channels later if the configuration turns them on.
  if (preregisterNotificaton || !StaticDatas->IsLocalPush) return;
  // Has to be set before the cancel below, which returns without doing anything while it is false.
  preregisterNotificaton = true;
  const NotificationChannel channels[] = {
      {.id = std::string(EarningId), .name = "收益通知", .description = "收益通知"},
      {.id = std::string(ReminderId), .name = "提醒通知", .description = "提醒通知"}};
  Notifications->Initialise(channels);
  cancelAllLocalNotifications();
}

void GameLauncher::scheduleNotification(int minutes, const std::string& message, LocalTime begin, bool repeat,
                                        std::string_view channel) {
  // No notification object means that nothing is scheduled; the caller is not told.
  std::optional<Notification> notification = Notifications->CreateNotification();
  if (!notification) return;
  Log::Guard("scheduling a notification", [&] {
    notification->title = std::string(kNotificationTitle);
    notification->body = message;
    notification->group = std::string(channel);
    notification->deliveryTime = begin + std::chrono::minutes(minutes);
    notification->smallIcon = "status_icon";
    notification->largeIcon = "status_icon_l";
    notification->badgeNumber = 1;
    if (repeat) {
      notification->repeatInterval = kDaily;
      // A daily entry of 480 minutes is due at 08:00. Leaving at 09:30 moves it to 08:00 tomorrow,
      // and `<=` also moves one that is due at this very moment.
      if (notification->deliveryTime <= Calendar::Now()) notification->deliveryTime += kDaily;
    }
    Notifications->Schedule(*notification);
  });
}

// Removes both the pending notifications and those already on display. It does nothing before the
// channels are registered.
void GameLauncher::cancelAllLocalNotifications() {
  if (!preregisterNotificaton || !StaticDatas->IsLocalPush) return;
  Log::Guard("cancelling the notifications", [] {
    Notifications->CancelAllScheduled();
    Notifications->DismissAllDelivered();
  });
}

void GameLauncher::PreInitSDK() {
  if (GameDataManager->SuperGame) return;
  PreregisterNotificaton();
  EventAnalytics->Start(ServiceSettings->AnalyticsAppKey, ServiceSettings->channel, GameHelper::DebugMode);
  // Background sessions are configured before the service starts.
  AccountAnalytics->EnableBackgroundSessions(true);
  AccountAnalytics->Start(ServiceSettings->AnalyticsAppId, ServiceSettings->channel);
}

void GameLauncher::InitSDK() {
  // Set even for a `SuperGame` run, which then stops below; this is why `OnUpdateConfig` tests
  // both conditions.
  if (std::exchange(sdkInited, true)) return;
  Log::Info("VJ: init");
  if (GameDataManager->SuperGame) return;
  const int level = UserData->BattleUserLevel();
  EventAnalytics->SetUserLevel(level);
  AnalyticsAccount made = AccountAnalytics->MakeAnonymousAccount();
  // The level is written before the copy, so the kept `account` and the one used for the login
  // agree.
  made.property1 = level;
  account = made;
  AccountAnalytics->Login(AccountAnalytics->DeviceId(), made);
  // Logs the login only if the stored last login lies on a different day, so further starts on
  // that same day add no event.
  if (!StoredDate::IsSameDay(UserData->LastLoginDate, Calendar::Now())) {
    GameHelper::LogEvent(
        UserData->IsNewUser ? Texts::StatisticsEventLoginNewUser : Texts::StatisticsEventLoginOldUser,
        {"level", level});
  }
  if (StaticDatas->IsAntiAddict) InitAntiAddiction();
  // Everything below belongs to the adverts, including the header and the two `QNLogEvent` calls.
  // The compliance service above starts whether or not adverts are supported.
  if (!StaticDatas->SupportAD) return;
  // Stored first, so that the two events below carry the current level and map.
  GameHelper::StoreHeaderForLevel(level);
  GameHelper::QNLogEvent("qz_module_conversion", {"module_id", "1", "module_name", "初始化"});
  GameHelper::QNLogEvent("qz_init_info", {"coin_type", "钻石", "coin_left", PlatformPort->Diamond()});
  // Subscribed before the request, because the host's answer starts the advertising service and
  // its first events need their handlers in place.
  SubscribeInterstitialHandlers();
  R7Q_requestIDFA();
}

// The handlers capture a plain pointer, which holds because the launcher is the run's single
// instance. Ready and show-succeeded are subscribed too, though their handlers are empty.
void GameLauncher::SubscribeInterstitialHandlers() {
  AdEvents::Hub& hub = AdEvents::Events();
  GameLauncher* self = this;
  hub.onInterstitialAdReadyEvent.Subscribe(ShellKey(0), [self] { self->onInterstitialAdReadyEvent(); });
  hub.onInterstitialAdLoadFailedEvent.Subscribe(
      ShellKey(1), [self](const AdError& error) { self->onInterstitialAdLoadFailedEvent(error); });
  hub.onInterstitialAdShowSucceededEvent.Subscribe(ShellKey(2),
                                                   [self] { self->onInterstitialAdShowSucceededEvent(); });
  hub.onInterstitialAdShowFailedEvent.Subscribe(
      ShellKey(3), [self](const AdError& error) { self->onInterstitialAdShowFailedEvent(error); });
  hub.onInterstitialAdClickedEvent.Subscribe(ShellKey(4), [self] { self->onInterstitialAdClickedEvent(); });
  hub.onInterstitialAdOpenedEvent.Subscribe(ShellKey(5), [self] { self->onInterstitialAdOpenedEvent(); });
  hub.onInterstitialAdClosedEvent.Subscribe(ShellKey(6), [self] { self->onInterstitialAdClosedEvent(); });
}

// Returns without a result; the start continues in `OnRequestIDFA` when the host answers.
void GameLauncher::R7Q_requestIDFA() { HostApplication->CallActivity(HostCalls::kRequestAdvertisingId, {}); }

void GameLauncher::OnRequestIDFA() {
  AdAdapter::initSDK();
  callbackmethod(true, "");
}

void GameLauncher::callbackmethod(bool success, std::string_view message) {
  Log::Info("`````````````````初始化``````{}-----{}", success ? "True" : "False", message);
  adInited = true;
  // A repeated answer does not preload again. `OnUpdateConfig` calls `PreloadAds` without this
  // test, so a new configuration does.
  if (!preloadedAds) PreloadAds();
}

void GameLauncher::PreloadAds() {
  preloadedAds = true;
  const Ref<GameLoader> loader = GameLoader::Instance();
  if (!loader) {
    Log::Error("adverts: there is no loader to preload them from");
    return;
  }
  // The routine waits before it loads anything, so this returns ahead of the first request.
  loader->StartRoutine(DoPreloadAds());
}

// Does nothing until `InitSDK` has run. Registering again is harmless, since it returns early once
// done, and the adverts wait until their service is initialised.
void GameLauncher::OnUpdateConfig() {
  if (!sdkInited || GameDataManager->SuperGame) return;
  PreregisterNotificaton();
  if (adInited) PreloadAds();
}

void GameLauncher::InitAntiAddiction() {
  // Must be true before `ConfigureAntiAddiction` below, which returns at once while it is false.
  if (std::exchange(isAntiAddictInited, true)) return;
  AntiAddiction->Setup([this](int code, const std::string& msg) { onAntiAddictionHandler(code, msg); });
  ConfigureAntiAddiction(StaticDatas->AntiAddictionFeatures());
}

void GameLauncher::ConfigureAntiAddiction(const AntiAddictionConfig& features) {
  if (!isAntiAddictInited) return;
  AntiAddiction->Configure({.useRealNameCheck = features.realNameVerify,
                            .usePaymentLimit = features.paymentLimit,
                            .useOnlineTimeLimit = features.onlineTimeLimit,
                            .useServiceVerification = features.sdkVerify,
                            .useCodeVerification = features.codeVerify,
                            .showSwitchAccount = features.switchAccountButton,
                            .realNameDuration = features.realNameDuration,
                            .useServerVerification = features.serverVerify});
}

// Two results change state: a successful login sets `isLogined` and a verified code raises the
// profile's counter. The others are just logged, unknown codes by their number.
void GameLauncher::onAntiAddictionHandler(int resultCode, const std::string& msg) {
  namespace Codes = AntiAddictionCodes;
  switch (resultCode) {
    case Codes::kLoginSucceeded:
      isLogined = true;
      return Log::Info("进入游戏成功");
    case Codes::kSwitchAccount:
      return Log::Info("点击切换账号");
    case Codes::kRealNameSucceeded:
      return Log::Info("实名成功");
    case Codes::kRealNameFailed:
      return Log::Info("实名失败");
    case Codes::kPaymentUnlimited:
      return Log::Info("付费不受限制");
    case Codes::kPaymentLimited:
      return Log::Info("付费受限：{}", msg);
    case Codes::kPlayTimeUsedUp:
      return Log::Info("游戏时长已达限制");
    case Codes::kRealNameWindowOpened:
      return Log::Info("打开实名窗口");
    case Codes::kChatUnlimited:
      return Log::Info("聊天无限制");
    case Codes::kUserTypeChanged:
      return Log::Info("用户类型变更");
    case Codes::kWindowShown:
      return Log::Info("SDK窗口弹出");
    case Codes::kWindowHidden:
      return Log::Info("SDK窗口消失");
    case Codes::kCodeVerified:
      // Counted first, then falls through so that the code is logged like an unlisted one.
      ++UserData->VerifyCodeCount;
      [[fallthrough]];
    default:
      return Log::Info("onAntiAddictionHandler{}", resultCode);
  }
}

void GameLauncher::onInterstitialAdLoadFailedEvent(const AdError& error) {
  // The error is read here and not captured, because the reference need not outlive this call
  // while the task runs later.
  Log::Info("onInterstitialAdLoadFailedEvent: {}", error.ToString());
  MainThreadDispatcher::AddTask([this] {
    if (StaticDatas->IsInsterstitial) {
      if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) {
        // The stamp lies in the future: a failure at second 100 stores 130, where a close would
        // store 105.
        adapter->Flags().LastRequestInterstitialTime = Time::Now() + kInterstitialAfterFailureSeconds;
      }
    }
    // While an interstitial is on screen its close still has to lift the pause.
    const Ref<AdAdapter> adapter = AdAdapter::Instance();
    if (!adapter || !adapter->Flags().isFSVideoPlaying) OnInterstitialEndListener = nullptr;
    GameHelper::ShowLoading(false);
  });
}

void GameLauncher::onInterstitialAdOpenedEvent() {
  MainThreadDispatcher::AddTask([this] {
    // The exchange empties the slot before the call. A listener that installs a successor
    // therefore keeps it; clearing afterwards would wipe the new one.
    if (auto listener = std::exchange(OnInterstitialShowListener, nullptr)) listener();
  });
}

void GameLauncher::onInterstitialAdClickedEvent() {
  MainThreadDispatcher::AddTask([this] {
    if (auto listener = std::exchange(OnInterstitialAdClickedListener, nullptr)) listener();
  });
}

void GameLauncher::onInterstitialAdClosedEvent() {
  Log::Info("onInterstitialAdClosedEvent ");
  MainThreadDispatcher::AddTask([this] {
    // The switch governs just the time stamp. The end listener below runs regardless, so an
    // interstitial that was already showing when the switch went off still finishes properly.
    if (StaticDatas->IsInsterstitial) {
      if (const Ref<AdAdapter> adapter = AdAdapter::Instance()) {
        adapter->Flags().LastRequestInterstitialTime = Time::Now() + kInterstitialAfterCloseSeconds;
      }
    }
    // Runs before the mask is hidden, so a mask that the listener puts up is taken down again by
    // the next line.
    if (auto listener = std::exchange(OnInterstitialEndListener, nullptr)) listener();
    GameHelper::ShowLoading(false);
  });
}

void GameLauncher::onInterstitialAdShowFailedEvent(const AdError&) {
  // Even when remote configuration has turned interstitials off meanwhile, the one that failed lifts its
  // pause.
  MainThreadDispatcher::AddTask([this] {
    if (auto listener = std::exchange(OnInterstitialShowFailedListener, nullptr)) listener();
    GameHelper::ShowLoading(false);
  });
}

void GameLauncher::onBannerAdLoadedEvent() {
  Log::Info("onBannerAdLoadedEvent ");
  IsBannerLoaded = true;
}

void GameLauncher::onBannerAdLoadFailedEvent(const AdError& error) {
  Log::Info("onBannerAdLoadFailedEvent: {}", error.ToString());
}

}  // namespace drevomil
