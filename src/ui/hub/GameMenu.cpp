/*
 * Runs the hub: it owns the panels, opens and closes them, and keeps the badges, the challenge
 * cooldown and the periodic reports up to date. Awake registers the menu and its listeners, Start
 * prepares the panels and hands over to the start-up flow, and the state becomes Ready when that
 * flow reports success; until then OnRefreshMainMenu does nothing. Update drives the timers. Other
 * code reaches the menu through Instance and the static helpers, which cope with there being no
 * menu. Panels opened through OnPanelOpen form a stack in which the last one is shown.
 */
#include "ui/hub/GameMenu.h"

#include <fmt/format.h>

#include "combat/ShakeManager.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/GameHelperAnalytics.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "profile/components/GuidePanel.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/hub/MainUI.h"
#include "ui/meta/LoginRewardPanel.h"
#include "ui/meta/MapPanel.h"
#include "ui/meta/MultiplicityEarningPanel.h"
#include "ui/meta/QuestsPanel.h"
#include "ui/meta/RewardPanel.h"
#include "ui/meta/RolePanel.h"
#include "ui/meta/SuperWeaponPanel.h"
#include "ui/meta/TalentPanel.h"
#include "ui/meta/WeaponListPanel.h"

namespace drevomil {

namespace {

// The start-up flow is kept beside the menu rather than in it, so it can be set before a menu
// exists and still serves the next one after this is destroyed.
struct HubSlot {
  Ref<GameMenu> instance;
  GameMenu::StartupFlow startup;
};
constexpr PerRun<HubSlot> hub;

std::chrono::year_month_day Today() {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Calendar::Now()));
}

// Ids that have no map in the game data are passed over.
bool HasMapOf(const std::vector<int>& ids, MapCategory category) {
  for (int id : ids) {
    const BigMapInfo* map = GameDataManager->GetMapInfo(id);
    if (map && map->Category == category) return true;
  }
  return false;
}

/// "hh:mm:ss" of the time left; whole days are not shown.
std::string CountdownText(std::chrono::milliseconds left) {
  // Counts whole seconds, rounded down: 3,725,900 ms gives 3725 s and "01:02:05". Through the %
  // 24, 90,000 s, or 25 hours, reads "01:00:00".
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// The Required panels are used below without a check. The optional ones are tested first, or go
// through Show, which ignores an empty reference.
void GameMenu::Describe(Schema& schema) {
  schema.Field("ImgCoin", &GameMenu::ImgCoin)
      .Field("menuPanel", &GameMenu::menuPanel)
      .Field("SettingPanel", &GameMenu::SettingPanel)
      .Field("LoadingMask", &GameMenu::LoadingMask)
      .Field("GroupTextFps", &GameMenu::GroupTextFps)
      .Required("MainUI", &GameMenu::mainUI)
      .Required("RolePanel", &GameMenu::rolePanel)
      .Required("TalentPanel", &GameMenu::talentPanel)
      .Field("GuidePanel", &GameMenu::guidePanel)
      .Required("MapPanel", &GameMenu::mapPanel)
      .Field("BattleHUDPanel", &GameMenu::battleHUDPanel)
      .Field("QuestsPanel", &GameMenu::QuestsPanel)
      .Field("SuperWeaponPanel", &GameMenu::SuperWeaponPanel)
      .Field("TroopListPanel", &GameMenu::troopListPanel)
      .Field("RewardPanel", &GameMenu::rewardPanel)
      .Field("MultiplicityEarningPanel", &GameMenu::earningPanel)
      .Field("LoginRewardPanel", &GameMenu::loginRewardPanel)
      .Field("LoadingProgress", &GameMenu::LoadingProgress)
      .Field("LoadingCursor", &GameMenu::LoadingCursor)
      .Field("LoadingBar", &GameMenu::LoadingBar)
      .Field("ChangeScenesLoading", &GameMenu::changeScenesLoading)
      .Field("Backdrop", &GameMenu::menuBackdrop)
      .Operation("OnClickBtnQuest", &GameMenu::OnClickBtnQuest)
      .Operation("UpdateRedDot", &GameMenu::UpdateRedDot)
      .Operation("OnClickBtnStore", &GameMenu::OnClickBtnStore)
      .Operation("OnClickMainMenuLockIcon", &GameMenu::OnClickMainMenuLockIcon)
      .Operation("Play", &GameMenu::Play)
      .Operation("OnClickBackToMain", &GameMenu::OnClickBackToMain);
}

Ref<GameMenu> GameMenu::Instance() { return hub.Exists() ? hub->instance : nullptr; }

// Has to be called before the menu's Start, which reads the flow once; with none set, Start goes
// straight to OnStartupSucceeded.
void GameMenu::SetStartupFlow(StartupFlow flow) { hub->startup = std::move(flow); }

void GameMenu::Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameMenu::PlayTapSound() { PlaySound(Texts::SoundPathBtnNormal); }

// Gives 0 when there is no menu or no map has been chosen.
int GameMenu::CurrentMapId() {
  const Ref<GameMenu> menu = Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
}

// The grey material belongs to the menu. Without a menu, a request for grey therefore clears the
// image's material just as a request for normal does.
void GameMenu::SetGrey(const Ref<Image>& image, bool grey) {
  if (!image) return;
  const Ref<GameMenu> menu = Instance();
  image->material = grey && menu ? menu->UIGrayMat : Asset<Material>();
}

void GameMenu::SetButtonUsable(const Ref<Button>& button, bool usable) {
  if (!button) return;
  button->interactable = usable;
  SetGrey(button->GetComponent<Image>(), !usable);
}

void GameMenu::PlaySound(std::string_view path) {
  if (Ref<AudioController> audio = AudioController::Instance()) audio->SoundPlay(path, 1, 1);
}

void GameMenu::Awake() {
  hub->instance = Ref<GameMenu>(this);
  IsSceneLoading = false;
  IsShownLoginRewardPanel = false;
  if (battleHUDPanel) battleHUDPanel->Object().SetActive(true);
  EventDispatcher::AddEventListener(Texts::EventShowLoading, this, &GameMenu::ShowLoading);
  EventDispatcher::AddEventListener(Texts::EventOnPanelClose, this, &GameMenu::HideByEvent);
  EventDispatcher::AddEventListener(Texts::EventShowCollectDailyEarnings, this,
                                    &GameMenu::ShowCollectDailyEarnings);
  EventDispatcher::AddEventListener(Texts::EventShowChangeScenesLoading, this,
                                    &GameMenu::ShowChangeScenesLoading);
  // The overlay listens to this same event: one trigger starts its fade-out and calls GoToPlay
  // here.
  EventDispatcher::AddEventListener(Texts::EventCloseChangeScenesLoading, this, &GameMenu::GoToPlay);
  EventDispatcher::AddEventListener(Texts::EventShowRewardPanel, this, &GameMenu::ShowRewardPanel);
  Show(GroupTextFps, StaticDatas->ShowFPS);
  // Taking the time and date here puts the first comparison a full interval after Awake instead of
  // in the first frame.
  lastDateCheckTime = Time::Now();
  lastDateCheckDate = Today();
  UIGrayMat = Resources::Load<Material>(Texts::GrayUIMatPath);
}

void GameMenu::Start() {
  GuideManager->GuideObjectDic[GuideObject::MainPanelStartGameBtn] = mainUI->BtnStartGame;
  GuideManager->GuideObjectDic[GuideObject::MainPanelTalentBtn] = mainUI->BtnTalent;
  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_module_conversion",
                            {{"module_id", std::string("2")}, {"module_name", std::string("主界面显示")}});
  }
  // The header that the battle reports carry.
  GameHelper::StoreHeaderForLevel(UserData->BattleUserLevel());
  // The panels are put in their starting state before the flow begins, since with no flow set
  // OnStartupSucceeded follows immediately and refreshes the main menu.
  OnStart();
  if (hub->startup) {
    hub->startup([self = Ref<GameMenu>(this)] {
      // The flow may finish long after Start, waiting for the player or a service; by then this
      // menu may be gone.
      if (self) self->OnStartupSucceeded();
    });
  } else {
    OnStartupSucceeded();
  }
}

void GameMenu::OnStart() {
  if (Ref<AudioController> audio = AudioController::Instance()) {
    // With sound switched off the music is still started, at volume 0.
    audio->BGMPlay(Texts::SoundPathBGMs.front(), UserData->EnableSound ? 1.f : 0.f);
  }
  QuestsManager->Init();
  if (battleHUDPanel) battleHUDPanel->Object().SetActive(false);
  for (const Ref<SceneObject>& panel : {QuestsPanel, SuperWeaponPanel}) Show(panel, false);
  talentPanel->Object().SetActive(false);
  rolePanel->Object().SetActive(false);
  mapPanel->Object().SetActive(false);
  GameDataManager->IsFromBattleResult = false;
  GameEventManager::TriggerEvent(GameEvents::UpdateCurrency, CurrencyType::Coin);
  UpdateRedDot();
}

void GameMenu::OnStartupSucceeded() {
  // Must come before the refresh, which returns early in any other state.
  state = GameState::Ready;
  Time::SetScale(1);
  OnRefreshMainMenu(false);
}

void GameMenu::Update() {
  const float now = Time::Now();
  if (now - lastSendOnlineEventTime >= kOnlineReportInterval) {
    // Counted from now rather than from the missed moment, so a long pause yields one report and
    // not a burst. The mark moves on even when no port is wired.
    lastSendOnlineEventTime = now;
    if (ProfilePort.IsWired()) {
      ProfilePort->LogEvent(Texts::StatisticsEventOnlineTime, {});
      const bool inBattle = state != GameState::Init && state != GameState::Ready;
      ProfilePort->QNLogEvent("qz_online", {{"state", std::string(inBattle ? "battle" : "main")}});
    }
  }
  // Limits shakes to one per kShakeMinInterval, however high the frame rate.
  if (now - lastShakeTime >= kShakeMinInterval) {
    lastShakeTime = now;
    ShakeManager::DoShake();
  }
  OnlineDateChecker();
}

// Does two jobs at different rates: the date is compared once per kDateCheckInterval, while the
// challenge countdown is updated on each call as long as isUpdateChallengeTimer is set.
void GameMenu::OnlineDateChecker() {
  const float now = Time::Now();
  if (now - lastDateCheckTime >= kDateCheckInterval) {
    const auto today = Today();
    if (today != lastDateCheckDate) {
      lastDateCheckDate = today;
      EventDispatcher::TriggerEvent(Texts::EventOnlineNewDay);
      UpdateRedDot();
    }
    lastDateCheckTime = now;
  }
  if (!isUpdateChallengeTimer) return;
  // The cooldown is in minutes and may be a fraction: 1.5 becomes 90,000 ms. After a challenge at
  // 10:00:00 it is due at 10:01:30, and at 10:00:25 the tip shows "00:01:05".
  const auto due = UserData->LastChallengeDateTime +
                   std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::duration<float, std::ratio<60>>(StaticDatas->ChallengeCooldownMinutes));
  const auto left = due - Calendar::Now();
  if (left <= std::chrono::milliseconds(0)) {
    // Recomputes the state instead of just stopping the timer, so the button is freed and the
    // countdown ends in the same step.
    UpdateChallengeState();
  } else if (mainUI->textChallengeTip) {
    mainUI->textChallengeTip->SetText(
        fmt::format(fmt::runtime(Texts::String_OpenChallengeTimer), CountdownText(left)));
  }
}

// The button is usable when a challenge map is unlocked and the cooldown is over. With no such map
// it is locked without a countdown. The first unlocked challenge map is enough, as the cooldown is
// shared and not kept per map.
void GameMenu::UpdateChallengeState() {
  bool countdown = false;
  bool interactable = false;
  const BigMapInfo* challenge = nullptr;
  for (int id : UserData->UnlockedMapIds) {
    const BigMapInfo* map = GameDataManager->GetMapInfo(id);
    if (map && map->Category == MapCategory::Challenge) {
      challenge = map;
      break;
    }
  }
  if (challenge) {
    const std::chrono::duration<double, std::ratio<60>> since =
        Calendar::Now() - UserData->LastChallengeDateTime;
    countdown = since.count() < StaticDatas->ChallengeCooldownMinutes;
    interactable = !countdown;
  }
  // Comes last to override both results: neither a missing map nor a cooldown holds the player
  // back in this mode.
  if (GameDataManager->SuperGame) {
    countdown = false;
    interactable = true;
  }
  isUpdateChallengeTimer = countdown;
  mainUI->SetChallengeState(interactable);
}

void GameMenu::UpdateRedDot() {
  const PlayerProfile& profile = *UserData;
  Show(mainUI->questNewTip, !profile.NewUnlockQuestIds.empty());
  Show(mainUI->weaponNewTip, !profile.NewGainedWeaponIds.empty());
  Show(mainUI->playNewTip,
       !profile.NewUnlockRoleIds.empty() || HasMapOf(profile.NewMapUnlockTips, MapCategory::Main));
  Show(mainUI->challengeNewTip, false);
  UpdateChallengeState();
  // Sent after the menu's own badges and the challenge state are set, so listeners that read them
  // see the new values.
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
}

void GameMenu::OnRefreshMainMenu(bool /*gotoNextBattle*/) {
  if (state != GameState::Ready) return;
  GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
  mainUI->RefreshMainUI();
}

// Hides the panel on top and puts this one there. A panel already in the stack is moved, not added
// twice: with A below B, opening A hides B and leaves the order B, A, so closing A brings B back.
void GameMenu::OnPanelOpen(Ref<SceneObject> panel) {
  PlayTapSound();
  if (!ActivePanelList.empty() && ActivePanelList.back()) ActivePanelList.back()->SetActive(false);
  // Follows the hiding above, because the panel being opened may itself be the one on top.
  panel->SetActive(true);
  std::erase(ActivePanelList, panel);
  ActivePanelList.push_back(panel);
}

void GameMenu::OnPanelClose(Ref<SceneObject> panel) {
  PlayTapSound();
  UpdateRedDot();
  panel->SetActive(false);
  std::erase(ActivePanelList, panel);
  // Panels destroyed since they were opened leave the stack as well.
  std::erase_if(ActivePanelList, [](const Ref<SceneObject>& entry) { return !entry; });
  // The entry is sure to be a live object, as the destroyed ones were removed just before. When a
  // lower panel is closed, the top one simply stays shown.
  if (!ActivePanelList.empty()) ActivePanelList.back()->SetActive(true);
}

void GameMenu::HideByEvent(Ref<SceneObject> panel, bool /*removeFromStack*/) { Show(panel, false); }

void GameMenu::ShowLoading(bool show) { Show(LoadingMask, show); }

void GameMenu::ShowRewardPanel(RewardInfo reward, bool spawnAnim, std::function<void()> callback) {
  PlayTapSound();
  if (!rewardPanel) return;
  rewardPanel->Object().SetActive(true);
  rewardPanel->Init(std::move(reward), spawnAnim, std::move(callback));
}

void GameMenu::ShowCollectDailyEarnings() {
  if (!earningPanel) return;
  earningPanel->Object().SetActive(true);
  earningPanel->Init();
}

void GameMenu::ShowSuperWeaponPanel(std::function<void()> callback) {
  PlayTapSound();
  if (!SuperWeaponPanel) return;
  SuperWeaponPanel->SetActive(true);
  // The member of the same name hides the class inside GameMenu, so the type has to be written
  // with its namespace.
  if (auto panel = SuperWeaponPanel->GetComponent<drevomil::SuperWeaponPanel>())
    panel->Init(std::move(callback));
}

void GameMenu::OpenLoginRewardPanel() {
  if (!loginRewardPanel) return;
  // The two flags differ in how long they last: the first is cleared when the panel closes, the
  // second stays set until the next Awake and tells that the panel has been shown.
  IsShowingLoginRewardPanel = true;
  IsShownLoginRewardPanel = true;
  loginRewardPanel->Object().SetActive(true);
  loginRewardPanel->Init();
}

void GameMenu::CloseLoginRewardPanel() {
  IsShowingLoginRewardPanel = false;
  if (loginRewardPanel) loginRewardPanel->Object().SetActive(false);
  // The main menu is refreshed after the flag is cleared, so the refresh already sees the reward
  // panel as closed.
  OnRefreshMainMenu(false);
}

void GameMenu::OnClickBtnQuest() {
  if (!QuestsPanel) return;
  QuestsPanel->SetActive(true);
  if (auto panel = QuestsPanel->GetComponent<drevomil::QuestsPanel>()) panel->Init();
}

void GameMenu::OnClickBtnStore() { PlayTapSound(); }

void GameMenu::OnClickMainMenuLockIcon() {
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, std::string("通关秘密实验室解锁"));
}

void GameMenu::OnDestroy() {
  UserData->SaveUserData();
  // If a new menu has registered itself before this one is destroyed, its place must not be
  // cleared.
  if (hub->instance.Get() == this) hub->instance = nullptr;
}

}  // namespace drevomil
