/// The menu hub: the component of the first scene that holds every panel, keeps the panel stack and the
/// main screen's "new" markers, runs the menus' timers, and carries the player from start-up into the main
/// menu. It publishes itself through `GameMenu::Instance()`.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/BattlePort.h"
#include "data/records/WeaponInfo.h"
#include "engine/Calendar.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace drevomil {

class BattleHUDPanel;
class Button;
class ChangeScenesLoading;
class Image;
class GuidePanel;
class LoginRewardPanel;
class Material;
class MainUI;
class MapPanel;
class MapItem;
class MultiplicityEarningPanel;
class RewardPanel;
class RolePanel;
class TalentPanel;
class WeaponListPanel;
struct RewardInfo;
struct BigMapInfo;
struct MapHyper;
enum class MapCategory;

class GameMenu : public Component {
 public:
  static void Describe(Schema& schema);
  /// The hub of the running menu scene; null without one.
  static Ref<GameMenu> Instance();

  /// What the start-up compliance flow does before the main menu shows; it calls `done` once it
  /// succeeds. Until then the hub stays in Init. Without one the hub is ready at its first frame.
  using StartupFlow = std::function<void(std::function<void()> done)>;
  static void SetStartupFlow(StartupFlow flow);

  // The road into a battle and back out of it, defined in GameMenuBattle.cpp.
  /// A battle on the current map and difficulty, without a soul: the retry after a battle.
  void Play();
  /// The soul panel's start: opens the map choice of that category, whose choice starts the battle.
  void PlayWithSoul(const WeaponInfo& soulInfo, MapCategory category);
  /// The map choice's answer: the card and its difficulty level. Ignored while a battle scene loads.
  void OnMapChosen(Ref<MapItem> item, int level);
  /// Starts loading the current map's battle scene beside this one, behind the loading bar.
  void LoadSceneBG(bool isRestore);
  /// The loading bar's fill and its cursor, for a progress of 0 to 1.
  void UpdateLoadingProgress(float progress);
  /// The battle driver has placed the hero.
  void OnPlayerEnter();
  /// Switches the interface to the battle, unless a scene is still loading.
  void GoToPlay();
  void Initialize();
  /// Leaves the battle; `result` ("success", "fail" or "uncompleted") goes into its end report.
  void DoBackToMain(std::string_view result, bool gotoNextBattle);
  /// Leaves the battle by quit type: 0 quit, 1 succeeded, 2 failed; any other does nothing.
  void OnClickBackToMain(int quitType);
  /// Frees the resources that nothing holds any more.
  void ReleaseMainUI();
  void GameOverUpdateLevel();
  void ToWin();
  void ToSandBoxWin(int groupId);
  void ShowSubLevelResultPanel();
  void PlayInitializeInterstitialAd();
  void ShowChangeScenesLoading();
  /// Zeroes the five per-level tallies: the kill counts here and the wallet's coins and diamonds.
  void ResetLevelCaches();

  void UpdateRedDot();
  void OnRefreshMainMenu(bool gotoNextBattle);
  void UpdateChallengeState();
  /// Hides the previous top of the stack and shows the panel on top.
  void OnPanelOpen(Ref<SceneObject> panel);
  /// Takes the panel off the stack wherever it is, and shows the new top.
  void OnPanelClose(Ref<SceneObject> panel);
  void ShowLoading(bool show);
  /// Tap sound, then the reward popup with that reward; `callback` runs when it closes and may be empty.
  void ShowRewardPanel(RewardInfo reward, bool spawnAnim, std::function<void()> callback);
  /// The idle-earnings collect panel.
  void ShowCollectDailyEarnings();
  /// Tap sound, then the evolution recipes; `callback` runs when they close and may be empty.
  void ShowSuperWeaponPanel(std::function<void()> callback);
  /// The sign-in panel opens only from the main screen's button, never by itself.
  void OpenLoginRewardPanel();
  /// Hides the sign-in panel and refreshes the main menu.
  void CloseLoginRewardPanel();
  void OnClickBtnQuest();
  void OnClickBtnStore();
  void OnClickMainMenuLockIcon();

  /// Shows or hides an object that may be missing.
  static void Show(const Ref<SceneObject>& object, bool shown);
  /// The tap of every menu button.
  static void PlayTapSound();
  /// The sound at that path, through the interface sound switch.
  static void PlaySound(std::string_view path);
  /// The id of the chosen map, 0 before one is chosen.
  static int CurrentMapId();
  /// Draws an image greyed out or as it is.
  static void SetGrey(const Ref<Image>& image, bool grey);
  /// Makes a button usable, or unusable and greyed out.
  static void SetButtonUsable(const Ref<Button>& button, bool usable);

  Ref<SceneObject> ImgCoin;
  Ref<SceneObject> menuPanel;
  Ref<SceneObject> SettingPanel;
  Ref<SceneObject> LoadingMask;
  Ref<SceneObject> GroupTextFps;
  Ref<MainUI> mainUI;
  Ref<RolePanel> rolePanel;
  Ref<TalentPanel> talentPanel;
  Ref<MapPanel> mapPanel;
  Ref<GuidePanel> guidePanel;
  /// The battle display, shown only in a battle.
  Ref<BattleHUDPanel> battleHUDPanel;
  Ref<SceneObject> QuestsPanel;
  Ref<SceneObject> SuperWeaponPanel;
  /// The weapon catalogue, the reward popup, the idle earnings and the sign-in.
  Ref<WeaponListPanel> troopListPanel;
  Ref<RewardPanel> rewardPanel;
  Ref<MultiplicityEarningPanel> earningPanel;
  Ref<LoginRewardPanel> loginRewardPanel;
  /// The scene-loading bar: its fill, the cursor that moves along it, and the bar whose width it spans.
  Ref<Image> LoadingProgress;
  Ref<SceneObject> LoadingCursor;
  Ref<SceneObject> LoadingBar;
  Ref<drevomil::ChangeScenesLoading> changeScenesLoading;
  /// The menu's backdrop, hidden during a battle.
  Ref<SceneObject> menuBackdrop;

  GameState state = GameState::Init;
  const BigMapInfo* CurrentBigMapInfo = nullptr;
  const MapHyper* CurrentMapHyper = nullptr;
  int CurrentMapLevel = 0;
  /// The battle's tallies, zeroed together on the way in; the wallet keeps its coin and diamond ones.
  int LevelCacheNormalKillCount = 0;
  int LevelCacheHeadKillCount = 0;
  /// Whole seconds of the battle just won.
  int LevelPlaySeconds = 0;
  /// Revivals bought with a video in this battle.
  int LevelADReliveCount = 0;
  int WaveCacheCoin = 0;
  int WaveCacheDiamond = 0;
  int WaveCacheExtraCoin = 0;
  int WaveCacheExtraDiamond = 0;
  /// Engine seconds at which the battle was entered.
  float PlayStartTime = 0;
  /// A battle scene is loading; the one of the last battle has been unloaded.
  bool IsSceneLoading = false;
  bool IsBattleSceneUnloaded = false;
  /// The analytics header of the battle, taken as it begins.
  int lastBattleUserLevel = 0;
  int lastSceneId = 0;
  int lastSubLevel = 0;
  /// The hero offered for a trial, while that offer shows.
  bool IsShowingTroopCanTrial = false;
  bool IsChooseTrialTroop = false;
  bool HasSeenWeaopnTrialVideo = false;
  int ShowingTroopCanTrialId = 0;
  bool IsShowingWaveResult = false;
  bool IsShowingRate = false;
  /// Heroes used in the battle; nothing fills it.
  std::vector<int> LevelUseTroopIds;
  /// The sign-in panel is up; it has been opened since the hub was made.
  bool IsShowingLoginRewardPanel = false;
  bool IsShownLoginRewardPanel = false;
  Asset<Material> UIGrayMat;
  std::vector<Ref<SceneObject>> ActivePanelList;

  /// Seconds of scaled time between two haptic flushes, between online reports and between day checks.
  static constexpr float kShakeMinInterval = 0.2f;
  static constexpr float kOnlineReportInterval = 60;
  static constexpr float kDateCheckInterval = 10;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnStart();
  void OnStartupSucceeded();
  void OnlineDateChecker();
  void HideByEvent(Ref<SceneObject> panel, bool removeFromStack);
  Routine SetSceneActive(SceneOperation operation, const BigMapInfo* map, bool isRestore);
  Routine Restart(bool gotoNextBattle);
  Routine UnloadBattleScene(SceneOperation operation);
  void OnExitAdvertDone(bool gotoNextBattle);
  /// Back to the main menu when a battle cannot begin.
  void AbandonEntry();
  void ZeroTallies();
  /// The win operations' common part; only a map's win passes it.
  void CountWin(bool passMap);

  /// What the map choice was opened with.
  std::optional<WeaponInfo> chosenSoul;
  MapCategory chosenCategory{};
  /// A win operation ran in this battle.
  bool wonBattle = false;

  float lastSendOnlineEventTime = 0;
  float lastShakeTime = 0;
  float lastDateCheckTime = 0;
  std::chrono::year_month_day lastDateCheckDate{};
  bool isUpdateChallengeTimer = false;
};

}  // namespace drevomil
