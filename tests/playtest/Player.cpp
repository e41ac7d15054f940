#include "playtest/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widgets.h"
#include "playtest/Sight.h"
#include "profile/GuideManager.h"
#include "profile/Wallet.h"
#include "profile/components/Guide.h"
#include "profile/components/GuidePanel.h"
#include "support/engine/Finger.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/BattleRewardPanel.h"
#include "ui/battle/ChestPanel.h"
#include "ui/battle/WinPanel.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/MainUI.h"
#include "ui/meta/MapPanel.h"

namespace drevomil::playtest {
namespace {

/// Seconds that the relaunched game is given to show its main menu.
constexpr double kRelaunchSeconds = 60;
/// Seconds of menus that a battle's road may take, on top of the battle itself.
constexpr double kMenuSeconds = 240;
/// How long the menu must stand still before its objects are counted.
constexpr int kIdleFrames = 120;
/// Frames that a map choice is given to start its battle.
constexpr int kBattleStartFrames = 300;
/// Map choices that start no battle before the road is given up.
constexpr int kMostMapTaps = 3;
/// Taps on one tutorial step that do not end it, after which its overlay is taken for stale scenery.
constexpr int kMostGuideTaps = 3;
/// Screen pixels by which the spotlight may still move when it is tapped.
constexpr float kSpotlightSlack = 0.5f;

/// The hub's panels by the names of their objects, with the names under which the player knows them.
const std::map<std::string, std::string, std::less<>> kPanels = {
    {"RolePanel", "souls"},           {"MapPanel", "maps"},
    {"TalentPanel", "talents"},       {"QuestsPanel", "quests"},
    {"WeaponListPanel", "catalogue"}, {"LoginRewardPanel", "sign-in"},
    {"SettingPanel", "settings"},     {"RewardPanel", "reward"},
    {"EarningPanel", "earnings"},     {"SuperWeaponPanel", "recipes"},
    {"CommentPanel", "rating"}};

Ref<SceneObject> ObjectOf(const Ref<Component>& component) {
  return component ? Ref<SceneObject>(&component->Object()) : nullptr;
}

bool SameRect(const Rect& a, const Rect& b) {
  return glm::length(a.min - b.min) < kSpotlightSlack && glm::length(a.max - b.max) < kSpotlightSlack;
}

/// Whether the tutorial's overlay shows a control that a finger reaches through its hole. One that a panel
/// covers waits until the panel is gone.
bool IsGuiding(const Ref<SceneObject>& overlay) {
  if (!IsShown(overlay)) return false;
  const Ref<Guide> guide = overlay->GetComponent<Guide>();
  const Ref<SceneObject> target = overlay->Find("Target");
  if (!guide || !guide->syncTarget || !IsShown(target)) return true;
  const Ref<SceneObject> hit = Widgets::HitTest(ScreenRectOf(target).Center());
  return hit && hit->IsWithin(*guide->syncTarget);
}

bool IsBattleScreen(std::string_view name) {
  static constexpr std::string_view kBattleScreens[] = {"battle",  "level-up", "chest", "pause",
                                                        "revival", "report",   "result"};
  return std::ranges::find(kBattleScreens, name) != std::end(kBattleScreens);
}

std::vector<Ref<SceneObject>> ShownChildren(const Ref<SceneObject>& parent) {
  std::vector<Ref<SceneObject>> shown;
  if (!IsShown(parent)) return shown;
  for (const Ref<SceneObject>& child : parent->Children()) {
    if (child->IsActiveSelf()) shown.push_back(child);
  }
  return shown;
}

}  // namespace

Player::Player(Session& session, ErrorLog& errors, int battles, float minutes)
    : session_(session),
      errors_(errors),
      pilot_(session, errors),
      wantedBattles_(battles),
      minutes_(minutes) {}

bool Player::Play() {
  const double budget = session_.Seconds() + kMenuSeconds + wantedBattles_ * (minutes_ * 60 + kMenuSeconds);
  const auto finished = [this] { return static_cast<int>(battles_.size()) - (inBattle_ ? 1 : 0); };
  while (finished() < wantedBattles_ && !noBattleRoad_ && session_.Seconds() < budget) Tick(Goal::Play);
  if (finished() < wantedBattles_ && !noBattleRoad_) {
    errors_.Add(fmt::format("the road ran out of time after {} of {} battles", finished(), wantedBattles_));
  }
  return GoHome(kMenuSeconds);
}

bool Player::GoHome(double seconds) {
  const double end = session_.Seconds() + seconds;
  while (session_.Seconds() < end) {
    Tick(Goal::Home);
    if (ScreenName() != "main" || !ErrandsDone() || awaitingObjects_ || inBattle_) continue;
    // Idle: nothing has moved the screen for a while.
    session_.Step(kIdleFrames);
    if (ScreenName() == "main") return true;
  }
  return false;
}

std::string Player::ScreenName() { return See().name; }

bool Player::ReachMenu(double seconds) {
  talentsVisited_ = questsVisited_ = soulsScanned_ = true;
  const double end = session_.Seconds() + seconds;
  while (session_.Seconds() < end) {
    const Ref<GameMenu> menu = GameMenu::Instance();
    if (menu && menu->state == GameState::Ready && ScreenName() == "main") return true;
    Tick(Goal::Home);
  }
  return false;
}

bool Player::ErrandsDone() const { return talentsVisited_ && questsVisited_ && soulsScanned_; }

void Player::NewVisit() {
  talentsVisited_ = false;
  talentBought_ = false;
  questsVisited_ = false;
  soulsScanned_ = false;
  soulScan_ = 0;
  soulCardTapped_ = false;
  talentScan_ = 0;
}

Player::Screen Player::See() {
  if (const Ref<SceneObject> advert = AdvertOnScreen()) return {"advert", advert};
  if (const Ref<SceneObject> sheet = Shown("VerifyMessageBox/Sheet")) return {"policy", sheet};
  if (const Ref<SceneObject> box = Shown("VerifyMessageBox/Box")) {
    return {Shown("VerifyMessageBox/Box/Yes") ? "agreement" : "notice", box};
  }
  if (const Ref<SceneObject> box = Shown("MessageBox/Box")) return {"message", box};
  const Ref<GameMenu> menu = GameMenu::Instance();
  if (!menu) return {"loading", nullptr};
  if (GuideManager->currentInfo != guideStep_) {
    guideStep_ = GuideManager->currentInfo;
    guideTaps_ = 0;
  }
  // The tutorial leads from the map choice into a battle, where a player on the way home does not go.
  const bool intoBattle = goal_ == Goal::Home && IsShown(ObjectOf(menu->mapPanel));
  if (menu->guidePanel && !intoBattle && guideTaps_ < kMostGuideTaps &&
      IsGuiding(menu->guidePanel->guideInstance)) {
    return {fmt::format("guide-{}", GuideManager->currentInfo), menu->guidePanel->guideInstance};
  }
  if (IsShown(menu->LoadingMask)) return {"loading", menu->LoadingMask};

  // Later siblings cover earlier ones, so the topmost panel is the last one shown.
  const std::vector<Ref<SceneObject>> children = menu->Object().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const auto panel = kPanels.find((*child)->Name());
    if (panel == kPanels.end() || !IsShown(*child)) continue;
    if (const Ref<SceneObject> reward = (*child)->Find("QuestReward"); IsShown(reward)) {
      return {"quest-reward", reward};
    }
    return {panel->second, *child};
  }

  // The hub shows the display for a moment as it wakes; only a running battle makes it the screen.
  const Ref<BattleHUDPanel> display = menu->battleHUDPanel;
  if (display && IsShown(ObjectOf(display)) && GameWorld::IsRunning()) {
    if (const Ref<SceneObject> result = ObjectOf(display->winPanel); IsShown(result)) {
      if (IsShown(result->Find("RelivePanel"))) return {"revival", result};
      if (IsShown(result->Find("ReportPanel"))) return {"report", result};
      return {"result", result};
    }
    if (IsShown(ObjectOf(display->battleRewardPanel)))
      return {"level-up", ObjectOf(display->battleRewardPanel)};
    if (IsShown(ObjectOf(display->chestPanel))) return {"chest", ObjectOf(display->chestPanel)};
    if (IsShown(display->BackPanel)) return {"pause", display->BackPanel};
    return {"battle", ObjectOf(display)};
  }
  if (IsShown(menu->menuPanel)) return {"main", menu->menuPanel};
  return {"nothing", nullptr};
}

void Player::Tick(Goal goal) {
  goal_ = goal;
  WatchBattle();
  const Screen screen = See();
  if (screen.name != lastScreen_) {
    lastScreen_ = screen.name;
    if (onScreen) onScreen(screen.name);
  }
  try {
    Act(screen, goal);
  } catch (const std::runtime_error& error) {
    // The screen changed under the finger; look again in the next frame.
    Log::Info("playtest: {}", error.what());
    Wait();
  }
}

void Player::WatchBattle() {
  const bool running = GameWorld::IsRunning();
  const Ref<GameWorld> world = GameWorld::Instance();
  if (running && !inBattle_) {
    inBattle_ = true;
    battleStart_ = session_.Seconds();
    mapTaps_ = 0;
    pilot_.NewBattle();
    battles_.emplace_back();
  }
  if (running && world) {
    BattleRecord& record = battles_.back();
    record.seconds = world->BattleDuration;
    record.kills = world->LevelKillEnemyCount;
    if (world->CurrentPlayer) record.level = world->CurrentPlayer->StatsInfo.level;
  }
  if (!running && inBattle_) {
    inBattle_ = false;
    awaitingObjects_ = true;
    pilot_.LetGo();
    NewVisit();
  }
}

void Player::Act(const Screen& screen, Goal goal) {
  const std::string& name = screen.name;
  if (name == "advert") {
    if (!Tap(screen.root->Find("Frame/Close"))) Wait();
  } else if (name == "policy") {
    if (!Tap(screen.root->Find("Frame/Close"))) Wait();
  } else if (name == "agreement" || name == "notice") {
    if (!Tap(FirstPressable({"VerifyMessageBox/Box/Yes", "VerifyMessageBox/Box/Confirm"}))) Wait();
  } else if (name == "message") {
    if (!Tap(FirstPressable({"MessageBox/Box/Yes", "MessageBox/Box/Confirm"}))) Wait();
  } else if (name.starts_with("guide-")) {
    FollowGuide(screen.root);
  } else if (IsBattleScreen(name)) {
    const bool quit = goal == Goal::Home || session_.Seconds() - battleStart_ >= minutes_ * 60;
    pilot_.Act(name, screen.root, quit);
  } else if (name == "main") {
    if (awaitingObjects_) {
      session_.Step(kIdleFrames);
      if (ScreenName() != "main") return;
      if (!battles_.empty()) battles_.back().objects = Scenes::ObjectCount();
      awaitingObjects_ = false;
      return;
    }
    OnMainScreen(goal);
  } else if (name == "souls") {
    OnSouls(goal);
  } else if (name == "maps") {
    OnMaps(goal);
  } else if (name == "talents") {
    OnTalents();
  } else if (name == "quests" || name == "quest-reward") {
    OnQuests();
  } else if (screen.root) {
    Leave(screen.root);
  } else {
    Wait();
  }
}

bool Player::Tap(const Ref<SceneObject>& widget) {
  if (!CanPress(widget)) return false;
  session_.finger.Tap(widget);
  return true;
}

bool Player::ScrollAndTap(const Ref<SceneObject>& widget) {
  if (!IsShown(widget)) return false;
  if (const Ref<Button> button = widget->GetComponent<Button>(); button && !button->interactable)
    return false;
  if (!CanPress(widget)) session_.finger.ScrollTo(widget);
  return Tap(widget);
}

void Player::FollowGuide(const Ref<SceneObject>& overlay) {
  const Ref<SceneObject> target = overlay->Find("Target");
  if (!IsShown(target)) return Wait();
  // The hole eases onto the control: tap once it has come to rest.
  const Rect spot = ScreenRectOf(target);
  if (!SameRect(spot, lastSpotlight_)) {
    lastSpotlight_ = spot;
    return Wait();
  }
  ++guideTaps_;
  session_.finger.TapAt(spot.Center());
}

void Player::OnMainScreen(Goal goal) {
  const Ref<GameMenu> menu = GameMenu::Instance();
  // Finished quests first, so that their coins are there to spend on a talent.
  if (!questsVisited_) {
    questsVisited_ = true;
    const bool news = menu->mainUI && IsShown(menu->mainUI->questNewTip);
    if (news && Tap(Shown("MainScreen/Quests"))) return;
  }
  if (!talentsVisited_) {
    talentsVisited_ = true;
    if (Tap(Shown("MainScreen/Talent"))) return;
  }
  const bool wantsBattle = goal == Goal::Play && !noBattleRoad_;
  if ((wantsBattle || !soulsScanned_) && Tap(Shown("MainScreen/Start"))) return;
  soulsScanned_ = true;
  Wait();
}

void Player::OnSouls(Goal goal) {
  const std::vector<Ref<SceneObject>> cards = ShownChildren(Shown("RolePanel/Souls/Viewport/Content"));
  if (!soulsScanned_) {
    if (soulScan_ >= static_cast<int>(cards.size())) {
      soulsScanned_ = true;
    } else if (!soulCardTapped_) {
      soulCardTapped_ = true;
      if (!ScrollAndTap(cards[soulScan_])) Wait();
      return;
    } else {
      // The status below the cards now tells what the chosen soul is.
      soulCardTapped_ = false;
      ++soulScan_;
      if (Tap(Shown("RolePanel/Unlocked/Activate"))) return;
      // Locked souls come last.
      if (Shown("RolePanel/Status/Locked")) soulsScanned_ = true;
      return Wait();
    }
  }
  if (goal == Goal::Play && !noBattleRoad_) {
    if (Tap(Shown("RolePanel/Activated/Use"))) return;
    // Activated souls come first.
    if (!cards.empty() && ScrollAndTap(cards.front())) return;
  }
  Leave(Shown("RolePanel"));
}

void Player::OnMaps(Goal goal) {
  const Ref<GameMenu> menu = GameMenu::Instance();
  if (goal != Goal::Play || noBattleRoad_ || !menu->mapPanel) return Leave(Shown("MapPanel"));
  for (const auto& category : menu->mapPanel->Items()) {
    for (const Ref<MapItem>& item : category) {
      const Ref<SceneObject> card = ObjectOf(item);
      if (!item || !IsShown(card) || !IsShown(card->Find("Open"))) continue;
      if (!ScrollAndTap(card)) continue;
      for (int frame = 0; frame < kBattleStartFrames && !GameWorld::IsRunning(); ++frame) {
        if (ScreenName() != "maps") return;
        Wait();
      }
      if (GameWorld::IsRunning()) return;
      if (++mapTaps_ >= kMostMapTaps) {
        errors_.Add("choosing a map starts no battle");
        noBattleRoad_ = true;
      }
      return;
    }
  }
  Leave(Shown("MapPanel"));
}

void Player::OnTalents() {
  if (!talentBought_) {
    if (Tap(Shown("TalentPanel/Upgrade"))) {
      talentBought_ = talentGained_ = true;
      return;
    }
    // The coin button shows only for a talent that the coins pay for: look at each in turn.
    const std::vector<Ref<SceneObject>> cards = ShownChildren(Shown("TalentPanel/Talents/Viewport/Content"));
    if (talentScan_ < static_cast<int>(cards.size())) {
      if (!ScrollAndTap(cards[talentScan_++])) Wait();
      return;
    }
    // Without the coins for any, the player takes one for a video, once a run.
    if (!talentGained_ && Tap(Shown("TalentPanel/UpgradeByVideo"))) {
      talentBought_ = talentGained_ = true;
      return;
    }
  }
  Leave(Shown("TalentPanel"));
}

void Player::OnQuests() {
  if (const Ref<SceneObject> reward = Shown("QuestsPanel/QuestReward")) {
    if (!Tap(FirstPressable({"QuestReward/Normal", "QuestReward/Get"}))) Leave(reward);
    return;
  }
  for (const Ref<SceneObject>& get : FindWidgets("QuestsPanel/Quests/Get")) {
    if (ScrollAndTap(get)) return;
  }
  Leave(Shown("QuestsPanel"));
}

void Player::Leave(const Ref<SceneObject>& panel) {
  static constexpr std::string_view kClose[] = {"Close"};
  if (Tap(PressableNamed(panel, kClose))) return;
  const std::vector<Ref<SceneObject>> buttons = PressableButtons(panel, true);
  if (!buttons.empty() && Tap(buttons.front())) return;
  Wait();
}

int TalentLevels() {
  int levels = 0;
  if (GameDataManager->TalentInfos) {
    for (const WeaponInfo& talent : *GameDataManager->TalentInfos) levels += talent.level;
  }
  return levels;
}

bool RelaunchAndCheck(Session& session, ErrorLog& errors, float minutes) {
  const int coins = Wallet->Coin();
  const int talents = TalentLevels();
  session.Relaunch();
  Player again(session, errors, 0, minutes);
  const bool home = again.ReachMenu(kRelaunchSeconds);
  if (Wallet->Coin() != coins)
    errors.Add(fmt::format("{} coins before the relaunch, {} after", coins, Wallet->Coin()));
  if (TalentLevels() != talents) {
    errors.Add(fmt::format("talent levels {} before the relaunch, {} after", talents, TalentLevels()));
  }
  return home;
}

}  // namespace drevomil::playtest
