/*
 * Connects the menus to the rest of the game in two steps: it registers their components, and it
 * installs the ports through which other tiers reach them. The profile's port looks up the hub
 * menu or the running battle anew on each call that needs one, so it holds no reference to either
 * and falls back to a neutral answer when the one it needs is absent.
 */
#include "ui/UiComponents.h"

#include "battle/GameWorld.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "profile/components/GuidePanel.h"
#include "ui/battle/BattleUiComponents.h"
#include "ui/battle/MenuBattlePort.h"
#include "ui/common/CenterOnChild.h"
#include "ui/common/PassEvent.h"
#include "ui/common/PlaceholderPanels.h"
#include "ui/common/TimeScaleEffects.h"
#include "ui/feedback/CommentPanel.h"
#include "ui/feedback/CurrencyFeedback.h"
#include "ui/feedback/HyperlinkText.h"
#include "ui/feedback/MessageBox.h"
#include "ui/feedback/VerifyMessageBox.h"
#include "ui/hub/ChangeScenesLoading.h"
#include "ui/hub/ComplianceFlow.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/MainUI.h"
#include "ui/meta/MapPanel.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/RolePanel.h"
#include "ui/meta/TalentPanel.h"

namespace drevomil {

namespace {

/// The profile's view of the menus: the hub's markers, coin icon and guide panel, and while a battle runs
/// the battle driver's hero and camera.
class MenuProfilePort final : public IProfilePort {
 public:
  explicit MenuProfilePort(MenuAnalytics analytics) : analytics_(std::move(analytics)) {}

  void LogEvent(std::string_view name, const AnalyticsPairs& pairs) override {
    // An empty `std::function` throws when called, so a logger that was not supplied is skipped.
    if (analytics_.logEvent) analytics_.logEvent(name, pairs);
  }
  void QNLogEvent(std::string_view name, const AnalyticsPairs& pairs) override {
    if (analytics_.qnLogEvent) analytics_.qnLogEvent(name, pairs);
  }
  void UpdateRedDot() override {
    if (Ref<GameMenu> menu = GameMenu::Instance()) menu->UpdateRedDot();
  }
  int BattleUserLevel() const override {
    const Ref<GameWorld> world = RunningBattle();
    // Zero stands for no running battle, so callers that need the level must ask before the battle
    // ends.
    return world ? world->LevelUserLevel() : 0;
  }
  bool IsTrainingMode() const override {
    const Ref<GameWorld> world = RunningBattle();
    return world && world->IsTrainingMode;
  }
  int LevelPlaySeconds() const override {
    const Ref<GameMenu> menu = GameMenu::Instance();
    return menu ? menu->LevelPlaySeconds : 0;
  }
  std::optional<Vector3> CoinIconPosition() const override {
    Ref<GameMenu> menu = GameMenu::Instance();
    // An empty optional tells a missing icon apart from an icon that sits at the origin.
    if (!menu || !menu->ImgCoin) return std::nullopt;
    return menu->ImgCoin->Position();
  }
  std::optional<int> TrialTroopShown() const override {
    const Ref<GameMenu> menu = GameMenu::Instance();
    // The id counts only while the flag is set; otherwise the caller gets no id rather than the
    // one last stored.
    if (!menu || !menu->IsShowingTroopCanTrial) return std::nullopt;
    return menu->ShowingTroopCanTrialId;
  }
  IGuidePresenter* GuidePanel() override {
    Ref<GameMenu> menu = GameMenu::Instance();
    if (!menu || !menu->guidePanel) return nullptr;
    return menu->guidePanel.Get();
  }
  std::optional<Vector2> WorldToScreenPoint(Vector3 world) const override {
    const Ref<GameWorld> battle = RunningBattle();
    // A null camera covers both cases, no running battle and a battle without a camera, so one
    // test below is enough.
    const Ref<Camera> camera = battle ? battle->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The depth is dropped, so a caller cannot tell from the result how far away the point lies.
    return Vector2(screen.x, screen.y);
  }

 private:
  /// The battle driver while a battle runs, else none.
  static Ref<GameWorld> RunningBattle() { return GameWorld::IsRunning() ? GameWorld::Instance() : nullptr; }

  MenuAnalytics analytics_;
};

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  registry
      .Add<GameMenu, MainUI, RolePanel, RoleItem, TalentPanel, TalentItem, DiamondSpawner, EasyDiamondMove,
           CoinUpdater, EnergyUpdater, MessageBox, VerifyMessageBox, HyperlinkText, TipMessageItem,
           TipMessageController, PassEvent, FPSDisplay, MapPanel, MapItem, CommentPanel, IgnoreTimeScale,
           IgnoreTimeScaleOnlyOne, IgnoreTimeScaleImage, UIParticleScale, UIScaler, MaxLevelTroopTrialPanel,
           TroopUpgradeOverPanel, UpgradeTroopPanel, CenterOnChild, ChangeScenesLoading>();
  RegisterMetaComponents(registry);
  RegisterBattleUiComponents(registry);
}

void WireMenus(MenuAnalytics analytics) {
  // The loggers are moved into this port, so `analytics` must not be read after this line.
  ProfilePort.Install<MenuProfilePort>(std::move(analytics));
  BattlePort.Install<MenuBattlePort>();
  CombatPort.Install<MenuCombatPort>();
  PlatformPort.Install<MenuPlatformPort>();
  // The flow is handed over as a function and is not run here.
  GameMenu::SetStartupFlow(ComplianceFlow::DoComplianceProgress);
}

}  // namespace drevomil
