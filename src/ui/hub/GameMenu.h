/// The menu hub: the component of the first scene that holds every panel, keeps the panel stack and the
/// main screen's "new" markers, runs the menus' timers, and carries the player from start-up into the main
/// menu. It publishes itself through `GameMenu::Instance()`.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/BattlePort.h"
#include "engine/Calendar.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

class BattleHUDPanel;
class Button;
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
struct WeaponInfo;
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

  /// The soul panel's start button hands it the chosen soul and the category of the maps to choose
  /// from; it opens the map choice.
  using SoulPlayHandler = std::function<void(const WeaponInfo& soul, MapCategory category)>;
  SoulPlayHandler PlayWithSoul;
  /// Where the battle entry takes over, with the soul, the chosen map and its difficulty level.
  using MapPlayHandler = std::function<void(const WeaponInfo& soul, const BigMapInfo& map, int level)>;
  MapPlayHandler PlayMap;
  void ChooseMap(const WeaponInfo& soul, MapCategory category);

  void UpdateRedDot();
  void OnRefreshMainMenu(bool gotoNextBattle);
  /// Leaves the battle for the main menu; `result` is "success", "fail" or "uncompleted".
  void DoBackToMain(std::string_view result, bool gotoNextBattle);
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

  /// The tap of every menu button.
  static void PlayTapSound();
  /// The sound at that path, through the interface sound switch.
  static void PlaySound(std::string_view path);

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

  GameState state = GameState::Init;
  const BigMapInfo* CurrentBigMapInfo = nullptr;
  const MapHyper* CurrentMapHyper = nullptr;
  int CurrentMapLevel = 0;
  int LevelADReliveCount = 0;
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

  float lastSendOnlineEventTime = 0;
  float lastShakeTime = 0;
  float lastDateCheckTime = 0;
  std::chrono::year_month_day lastDateCheckDate{};
  bool isUpdateChallengeTimer = false;
};

}  // namespace drevomil
