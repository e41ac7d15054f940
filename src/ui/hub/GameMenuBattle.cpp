// The hub's road into a battle and back out: the map choice, the battle scene loaded beside the menu,
// the switch to the battle display, the way back, and the unload before the next battle.
#include <cmath>

#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "core/GameHelper.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "platform/GameHelperAdverts.h"
#include "platform/GameHelperAnalytics.h"
#include "platform/GameLoader.h"
#include "profile/GameHelperRewards.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/MapPanel.h"
#include "ui/meta/RolePanel.h"

namespace drevomil {

namespace {

/// The mode that the battle reports name.
constexpr std::string_view kPlayMode = "休闲模式";
constexpr std::string_view kPanelCloseClip = "PanelClose";

// Drops the report when no profile port is wired, so callers in this file can report without
// testing the port first.
void QNLog(std::string_view name, const AnalyticsPairs& pairs) {
  if (ProfilePort.IsWired()) ProfilePort->QNLogEvent(name, pairs);
}

void LogEvent(std::string_view name, const AnalyticsPairs& pairs) {
  if (ProfilePort.IsWired()) ProfilePort->LogEvent(name, pairs);
}

/// Shows or hides the menu's backdrops, the loader's and the hub's own, which would hide the battle.
void ShowBackdrops(const Ref<SceneObject>& own, bool shown) {
  // The loader is looked up at the moment of use and may be absent; the hub's own backdrop is
  // switched either way.
  if (const Ref<GameLoader> loader = GameLoader::Instance()) GameMenu::Show(loader->menuSceneObject, shown);
  GameMenu::Show(own, shown);
}

}  // namespace

// First half of the road into a battle. It stores the soul and the category and opens the map
// choice; nothing loads until the callback brings the player's card and level to OnMapChosen.
void GameMenu::PlayWithSoul(const WeaponInfo& soulInfo, MapCategory category) {
  // The answer comes back through a callback, so the hub holds its own clone instead of relying on
  // the caller's object still being there.
  chosenSoul = soulInfo.Clone();
  chosenCategory = category;
  mapPanel->Object().SetActive(true);
  mapPanel->Init(
      [self = Ref<GameMenu>(this)](Ref<MapItem> item, int level) {
        // The callback carries a Ref and tests it, so an answer that arrives after the hub is gone
        // does nothing.
        if (self) self->OnMapChosen(item, level);
      },
      category);
}

void GameMenu::OnMapChosen(Ref<MapItem> item, int level) {
  // One battle at a time: a second choice while its scene loads would load another beside it.
  if (IsSceneLoading || !item || state != GameState::Ready) return;
  rolePanel->Object().SetActive(false);
  ReleaseMainUI();
  const BigMapInfo& map = item->Info();
  UserData->LastPlayMapId = map.Id;
  // The hub keeps the address of the card's record, not a copy. The three Current fields must be
  // set before LoadSceneBG, which takes the scene name from the first, while the routine it starts
  // hands the hyper record to the driver.
  CurrentBigMapInfo = &map;
  CurrentMapLevel = level;
  CurrentMapHyper = map.Hyper(level);
  // The driver gets a pointer to the hub's stored soul, or null when none was chosen.
  if (Ref<GameWorld> world = GameWorld::Instance()) world->NewPlay(chosenSoul ? &*chosenSoul : nullptr);
  LoadSceneBG(false);
  // Stamped ahead of SaveUserData so that the same save carries it.
  if (chosenCategory == MapCategory::Challenge) UserData->LastChallengeDateTime = Calendar::Now();
  UserData->SaveUserData();
}

void GameMenu::Play() {
  Log::Info("Start Play");
  // Uses the map, level and hyper record left by the last choice, so it does nothing before a
  // first choice. It also needs Ready, which Restart sets before OnExitAdvertDone can call here.
  if (!CurrentBigMapInfo || IsSceneLoading || state != GameState::Ready) return;
  ReleaseMainUI();
  UserData->LastPlayMapId = CurrentBigMapInfo->Id;
  if (Ref<GameWorld> world = GameWorld::Instance()) world->NewPlay(nullptr);
  LoadSceneBG(false);
  UserData->SaveUserData();
}

// Needs CurrentBigMapInfo to be set; OnMapChosen assigns it and Play tests it. A scene that cannot
// load is caught here, before the routine starts, and leads straight back to the menu.
void GameMenu::LoadSceneBG(bool isRestore) {
  SceneOperation operation;
  try {
    operation = Scenes::LoadAdditive(CurrentBigMapInfo->SceneName);
  } catch (const ContentError& error) {
    Log::Error("The battle scene of map {} cannot load: {}", CurrentBigMapInfo->Id, error.what());
    AbandonEntry();
    return;
  }
  StartRoutine(SetSceneActive(std::move(operation), CurrentBigMapInfo, isRestore));
}

// Waits out the load frame by frame, then asks the driver to begin. The map comes in as a
// parameter, so the routine finishes with the map it started with even if CurrentBigMapInfo is
// changed meanwhile, as the main screen's map scroll can do.
Routine GameMenu::SetSceneActive(SceneOperation operation, const BigMapInfo* map, bool /*isRestore*/) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  EventDispatcher::TriggerEvent(Texts::EventShowChangeScenesLoading);
  // While this is true, OnMapChosen, Play and GoToPlay all return without acting.
  IsSceneLoading = true;
  while (!operation->isDone) {
    UpdateLoadingProgress(operation->progress);
    co_await EndOfFrame();
  }
  Scenes::SetActive(map->SceneName);
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world) Log::Error("No battle driver is there to begin the battle on map {}", map->Id);
  // A missing driver and a driver that refuses the map end the same way: the entry is abandoned
  // and the menu comes back.
  if (!world || !world->Play(*map, CurrentMapHyper, false)) {
    AbandonEntry();
    co_return;
  }
  // The map loses its "newly unlocked" tip once its battle has really begun; an abandoned entry
  // returns above and keeps it.
  std::erase(UserData->NewMapUnlockTips, map->Id);
  // A GoToPlay call made before this point returns at once, so the flag has to fall before the
  // interface can switch to the battle.
  IsSceneLoading = false;
  EventDispatcher::TriggerEvent(Texts::EventCloseChangeScenesLoading);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
}

// Common exit for a scene that failed to load, a missing driver and a refused battle. It undoes
// the loading display and restores Ready, without which neither Play nor OnMapChosen would accept
// another try.
void GameMenu::AbandonEntry() {
  IsSceneLoading = false;
  state = GameState::Ready;
  if (changeScenesLoading) changeScenesLoading->Object().SetActive(false);
  ShowLoading(false);
  mapPanel->Object().SetActive(false);
  Show(menuPanel, true);
  // When the load itself failed there may be no scene to unload, hence the test.
  if (CurrentBigMapInfo && Scenes::IsLoaded(CurrentBigMapInfo->SceneName)) {
    (void)Scenes::Unload(CurrentBigMapInfo->SceneName);
  }
  OnRefreshMainMenu(false);
}

void GameMenu::UpdateLoadingProgress(float progress) {
  if (LoadingProgress) LoadingProgress->fillAmount = progress;
  if (!LoadingCursor || !LoadingBar) return;
  Widget& cursor = Widget::Of(*LoadingCursor);
  // The cursor travels the bar's full width and keeps its height: on a bar 400 wide, a progress of
  // 0.25 puts it at x = 100.
  const float width = Widget::Of(*LoadingBar).Size().x;
  cursor.SetAnchoredPosition(Vector2(width * progress, cursor.AnchoredPosition().y));
}

void GameMenu::ShowChangeScenesLoading() {
  if (changeScenesLoading) changeScenesLoading->Object().SetActive(true);
}

void GameMenu::OnPlayerEnter() {
  EventDispatcher::TriggerEvent(Texts::EventCloseChangeScenesLoading);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
}

// The switch to the battle display. Everything that belongs to one battle starts afresh here, and
// Initialize comes last to set the state to Playing.
void GameMenu::GoToPlay() {
  if (IsSceneLoading) return;
  Log::Info("GoToPlay");
  // Fills the three header fields that DoBackToMain later sends with the end report.
  GameHelper::GetCurrentLevel(lastBattleUserLevel, lastSceneId, lastSubLevel);
  if (CurrentBigMapInfo) {
    QNLog("qz_start_play", {{"ectype_type", std::string(kPlayMode)},
                            {"ectype_id", CurrentBigMapInfo->Id},
                            {"ectype_name", CurrentBigMapInfo->Name()}});
  }
  // Base of both durations: CountWin rounds the elapsed time down and DoBackToMain rounds it up,
  // so 42.3 seconds give a LevelPlaySeconds of 42 and a reported duration of 43.
  PlayStartTime = GameHelper::GameTime();
  IsShowingWaveResult = false;
  // A win left over from the previous battle would make DoBackToMain skip GameOverUpdateLevel for
  // this one.
  wonBattle = false;
  if (battleHUDPanel) {
    battleHUDPanel->Object().SetActive(true);
    battleHUDPanel->OnPlay();
  }
  mapPanel->Object().SetActive(false);
  Show(menuPanel, false);
  ShowBackdrops(menuBackdrop, false);
  ZeroTallies();
  Initialize();
}

void GameMenu::ResetLevelCaches() {
  LevelCacheNormalKillCount = 0;
  LevelCacheHeadKillCount = 0;
  Wallet->LevelCacheNormalKillCoin = 0;
  Wallet->LevelCacheHeadKillCoin = 0;
  Wallet->LevelCacheDiamond = 0;
}

void GameMenu::ZeroTallies() {
  ResetLevelCaches();
  LevelPlaySeconds = 0;
  LevelADReliveCount = 0;
  WaveCacheCoin = 0;
  WaveCacheDiamond = 0;
  WaveCacheExtraCoin = 0;
  WaveCacheExtraDiamond = 0;
}

void GameMenu::Initialize() {
  LogEvent(Texts::StatisticsEventOnMainMenuShow, {});
  // Logged before the assignment below, so the line shows the state being left.
  Log::Info("initialize:{}", StateName(state));
  state = GameState::Playing;
  Show(LoadingMask, false);
}

// Turns the quit type into an analytics event and a result word, then leaves the battle. An
// unknown type has played the tap sound but reports nothing and changes nothing.
void GameMenu::OnClickBackToMain(int quitType) {
  PlayTapSound();
  std::string_view event;
  std::string_view result;
  switch (quitType) {
    case 2:
      event = Texts::StatisticsEventOnFailed;
      // Marks the exit as coming from a result. DoBackToMain reads the mark and Restart clears it;
      // a plain quit does not set it.
      GameDataManager->IsFromBattleResult = true;
      result = "fail";
      break;
    case 1:
      event = Texts::StatisticsEventOnSucceed;
      GameDataManager->IsFromBattleResult = true;
      UserData->AccumulativeBattleTimeOver = true;
      result = "success";
      break;
    case 0:
      event = Texts::StatisticsEventOnQuitBattle;
      result = "uncompleted";
      break;
    default:
      return;
  }
  LogEvent(event,
           {{"level", UserData->BattleUserLevel()}, {"map", CurrentBigMapInfo ? CurrentBigMapInfo->Id : 0}});
  DoBackToMain(result, false);
}

void GameMenu::DoBackToMain(std::string_view result, bool gotoNextBattle) {
  // Only a battle can be left; a second request while the way back runs would unload twice.
  if (state == GameState::Init || state == GameState::Ready) return;
  const Ref<GameWorld> world = GameWorld::Instance();
  if (world) world->OnExitBattle();
  if (battleHUDPanel) {
    battleHUDPanel->OnStop();
    const Ref<Animation> animation = battleHUDPanel->Object().GetComponent<Animation>();
    if (animation && animation->HasClip(kPanelCloseClip)) animation->Play(kPanelCloseClip);
  }
  ShowBackdrops(menuBackdrop, true);
  // CountWin has already run GameOverUpdateLevel for a won battle, so it runs here just for a
  // result without a win: quit type 2 without a win reaches it, while type 1 after ToWin does not.
  if (GameDataManager->IsFromBattleResult && !wonBattle) GameOverUpdateLevel();
  UserData->SaveUserData();
  const int duration = static_cast<int>(std::ceil(GameHelper::GameTime() - PlayStartTime));
  // Without a current map the end report goes out with id 0 and an empty name.
  const int mapId = CurrentBigMapInfo ? CurrentBigMapInfo->Id : 0;
  const std::string mapName = CurrentBigMapInfo ? CurrentBigMapInfo->Name() : std::string();
  QNLog("qz_end_play", {{"ectype_type", std::string(kPlayMode)},
                        {"ectype_id", mapId},
                        {"ectype_name", mapName},
                        {"result", std::string(result)},
                        {"duration", duration},
                        {"passed", std::string("no")},
                        {"lev", lastBattleUserLevel},
                        {"scene_id", lastSceneId},
                        {"scene_lev", lastSubLevel}});
  StartRoutine(Restart(gotoNextBattle));
  if (world) {
    world->LevelUpRewardStatisticsInfoDic.clear();
    world->AreaClearRewardStatisticsInfoDic.clear();
    world->AllGunRewardStatisticsInfoDic.clear();
  }
}

// The menu is shown first and the battle scene unloaded behind it. Once the unload is done an
// advert may play, and after that OnExitAdvertDone decides between the next battle and the menu.
Routine GameMenu::Restart(bool gotoNextBattle) {
  Log::Info("Restart");
  // Closes the door on a second DoBackToMain and opens it for Play at the end of this routine.
  state = GameState::Ready;
  IsShowingLoginRewardPanel = false;
  IsShowingTroopCanTrial = false;
  IsChooseTrialTroop = false;
  HasSeenWeaopnTrialVideo = false;
  // Starts as true so that the wait below falls through when no battle scene is loaded; it turns
  // false just before an unload begins.
  IsBattleSceneUnloaded = true;
  const Ref<GameWorld> world = GameWorld::Instance();
  // The scene to unload is taken from the driver's map, not from the hub's CurrentBigMapInfo.
  if (world && world->BigMapInfo && Scenes::IsLoaded(world->BigMapInfo->SceneName)) {
    IsBattleSceneUnloaded = false;
    StartRoutine(UnloadBattleScene(Scenes::Unload(world->BigMapInfo->SceneName)));
  }
  Show(menuPanel, true);
  if (battleHUDPanel) battleHUDPanel->Object().SetActive(false);
  Show(QuestsPanel, false);
  // Cleared here, or a later plain quit would still count as coming from a battle result.
  GameDataManager->IsFromBattleResult = false;
  UpdateRedDot();
  OnRefreshMainMenu(gotoNextBattle);
  while (!IsBattleSceneUnloaded) co_await WaitPhysicsStep();
  if (GameHelper::CheckInterstitialAdCanPlay()) {
    GameHelper::PlayInterstitialAd(
        [self = Ref<GameMenu>(this), gotoNextBattle] {
          if (self) self->OnExitAdvertDone(gotoNextBattle);
        },
        "restart", UserData->BattleUserLevel());
  } else {
    OnExitAdvertDone(gotoNextBattle);
  }
}

// Checks the operation after at least one physics step. Unused resources are freed after the scene
// is gone, since its objects could still hold them before, and the flag raised last lets Restart
// go on.
Routine GameMenu::UnloadBattleScene(SceneOperation operation) {
  do {
    co_await WaitPhysicsStep();
  } while (!operation->isDone);
  Resources::UnloadUnused();
  IsBattleSceneUnloaded = true;
}

// Reached after the advert, or directly when none can play. The next battle repeats the hub's
// current map through Play, without a soul.
void GameMenu::OnExitAdvertDone(bool gotoNextBattle) {
  if (gotoNextBattle) {
    Play();
  } else {
    GuideManager->OnGuideEvent(GuideEvent::OnBackMainPane);
  }
}

void GameMenu::ReleaseMainUI() { Resources::UnloadUnused(); }

void GameMenu::GameOverUpdateLevel() {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (world && world->CurrentPlayer) LevelUseTroopIds.clear();
}

// Leaves the state at LevelUp, which DoBackToMain still accepts as a battle that can be left. The
// map is passed and the win counted before the save, so both are in it.
void GameMenu::CountWin(bool passMap) {
  state = GameState::LevelUp;
  LevelPlaySeconds = static_cast<int>(std::floor(GameHelper::GameTime() - PlayStartTime));
  GameOverUpdateLevel();
  wonBattle = true;
  if (passMap) UserData->PassBigMap(CurrentBigMapInfo);
  ++GameDataManager->LevelSucceedTimes;
  UserData->SaveUserData();
  PlaySound(Texts::SoundPathWin);
}

void GameMenu::ToWin() {
  CountWin(true);
  if (battleHUDPanel) battleHUDPanel->ShowWinPanel();
  IsShowingRate = false;
  // The store-review prompt is asked about, and its answer left alone.
  if (!GuideManager->IsGuiding && !IsShowingLoginRewardPanel)
    (void)GameHelper::CheckModuleOpen(ModuleType::CommentGuide);
}

// Counts as a win for the tallies and the sound, but does not pass the map.
void GameMenu::ToSandBoxWin(int groupId) {
  CountWin(false);
  if (battleHUDPanel) battleHUDPanel->ShowSandBoxWinPanel(groupId);
}

// Unlike the two wins, this leaves the state and wonBattle as they are, so the battle is not
// counted as won.
void GameMenu::ShowSubLevelResultPanel() {
  PlaySound(Texts::SoundPathWin);
  EventDispatcher::TriggerEvent(Texts::EventUpdateTroopTrial);
  if (battleHUDPanel) battleHUDPanel->ShowSubLevelResultPanel();
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  IsShowingRate = false;
}

// Zeroes the tallies and returns to Playing without touching PlayStartTime or wonBattle, so the
// battle's duration still counts from GoToPlay.
void GameMenu::PlayInitializeInterstitialAd() {
  ZeroTallies();
  Initialize();
}

}  // namespace drevomil
