#include "playtest/Tour.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/ChestPanel.h"
#include "ui/feedback/HyperlinkText.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/MultiplicityEarningPanel.h"
#include "ui/meta/RewardPanel.h"

namespace drevomil::playtest {
namespace {

/// Frames that a screen is given to settle before its picture.
constexpr int kSettleFrames = 30;
/// Seconds in which a screen that the tour opened must be left again.
constexpr double kVisitSeconds = 60;
constexpr double kAgreementSeconds = 10;
/// Frames in which a note over the main screen fades.
constexpr int kNoteFrames = 180;
/// The small chest, which the tour drops into its first battle.
constexpr int kChestProp = 1000;

class Tour {
 public:
  Tour(Session& session, Player& player, std::string folder, std::string orientation, int& taken)
      : session_(session),
        player_(player),
        folder_(std::move(folder)),
        orientation_(std::move(orientation)),
        taken_(taken) {
    player_.onScreen = [this](const std::string& name) {
      Shoot(name);
      if (name == "battle") VisitBattle();
    };
  }

  /// Declines the agreement once, to see what that says, before the player's road takes it.
  void DeclineAgreement() {
    const double end = session_.Seconds() + kAgreementSeconds;
    while (session_.Seconds() < end && player_.ScreenName() != "agreement") session_.Step();
    if (player_.ScreenName() != "agreement") return;
    Shoot("agreement");
    ReadPolicy();
    if (const Ref<SceneObject> no = FirstPressable({"VerifyMessageBox/Box/No"})) session_.finger.Tap(no);
  }

  /// Taps the agreement's first link, which opens the policy on a sheet of its own, and closes that again.
  void ReadPolicy() {
    const Ref<SceneObject> linked = Shown("VerifyMessageBox/Box/Long/Linked");
    const Ref<HyperlinkText> text = linked ? linked->GetComponent<HyperlinkText>() : nullptr;
    if (!text || text->Links().empty()) return;
    const std::vector<Rect> characters = text->CharacterRects();
    const std::size_t first = static_cast<std::size_t>(text->Links().front().startIndex);
    if (first >= characters.size()) return;
    const Vector3 point = text->Object().TransformPoint(Vector3(characters[first].Center(), 0));
    session_.finger.TapAt(Vector2(point.x, point.y));
    if (player_.ScreenName() != "policy") return;
    Shoot("policy");
    if (const Ref<SceneObject> close = FirstPressable({"VerifyMessageBox/Sheet/Close"}))
      session_.finger.Tap(close);
  }

  /// Opens each thing that the main screen offers, and comes back from it; then the popups that the road
  /// does not reach quickly, opened directly; false when it cannot get back.
  bool VisitMainScreen() {
    const Ref<GameMenu> menu = GameMenu::Instance();
    if (!menu) return false;
    for (const Ref<SceneObject>& button : PressableButtons(menu->menuPanel, false)) {
      if (!CanPress(button)) continue;
      session_.finger.Tap(button);
      if (!player_.GoHome(kVisitSeconds)) return false;
    }
    return OpenPopups();
  }

 private:
  /// Shoots what shows now, and lets the player close it and get home, where the notes that closing it
  /// raised are given time to fade before the next popup.
  bool ShootAndGoHome() {
    Shoot(player_.ScreenName());
    if (!player_.GoHome(kVisitSeconds)) return false;
    session_.Step(kNoteFrames);
    return true;
  }

  bool OpenPopups() {
    const Ref<GameMenu> menu = GameMenu::Instance();
    RewardInfo bag;
    bag.GiftBagRewards = std::vector<RewardInfo>(1);
    bag.GiftBagRewards->at(0).Type = RewardType::Coin;
    bag.GiftBagRewards->at(0).Count = 100;
    if (const Ref<RewardPanel> reward = Scenes::FindComponent<RewardPanel>(Search::All)) {
      reward->Object().SetActive(true);
      reward->Init(bag, true, nullptr);
      if (!ShootAndGoHome()) return false;
    }
    if (!UserData->QuestsDynamicInfoDic.empty() && menu->QuestsPanel) {
      auto& [id, quest] = *UserData->QuestsDynamicInfoDic.begin();
      quest.QuestsState = QuestsState::Finished;
      menu->QuestsPanel->SetActive(true);
      session_.Step();
      EventDispatcher::TriggerEvent(Texts::EventOpenQuestRewardPanel, id);
      if (!ShootAndGoHome()) return false;
    }
    if (const Ref<MultiplicityEarningPanel> earnings =
            Scenes::FindComponent<MultiplicityEarningPanel>(Search::All)) {
      UserData->GrandTotalEarning = std::max(UserData->GrandTotalEarning, 600);
      earnings->Object().SetActive(true);
      earnings->Init();
      if (!ShootAndGoHome()) return false;
    }
    // The popups' coins are spent as after a battle.
    player_.NewVisit();
    return player_.GoHome(kVisitSeconds);
  }

  /// Once a battle: the pause panel through its button and the recipes from there, then back into the
  /// battle; and a chest, dropped straight into the display, which the player then opens.
  void VisitBattle() {
    if (battleVisited_) return;
    const Ref<GameMenu> menu = GameMenu::Instance();
    const Ref<BattleHUDPanel> display = menu ? menu->battleHUDPanel : nullptr;
    if (!display) return;
    battleVisited_ = true;
    const Ref<SceneObject> root(&display->Object());
    static constexpr std::string_view kPause[] = {"Pause"};
    static constexpr std::string_view kRecipes[] = {"Recipes"};
    static constexpr std::string_view kResume[] = {"Resume"};
    static constexpr std::string_view kClose[] = {"Close"};
    const Ref<SceneObject> skip[] = {display->BackPanel};
    if (const Ref<SceneObject> pause = PressableLike(root, kPause, skip)) {
      session_.finger.Tap(pause);
      Shoot(player_.ScreenName());
      if (const Ref<SceneObject> recipes = PressableLike(display->BackPanel, kRecipes)) {
        session_.finger.Tap(recipes);
        Shoot(player_.ScreenName());
        if (const Ref<SceneObject> close = PressableNamed(Shown("SuperWeaponPanel"), kClose))
          session_.finger.Tap(close);
      }
      if (const Ref<SceneObject> resume = PressableLike(display->BackPanel, kResume))
        session_.finger.Tap(resume);
    }
    const PropInfo* chest = GameDataManager->GetPropInfo(kChestProp);
    if (chest && display->chestPanel && player_.ScreenName() == "battle") {
      display->chestPanel->Object().SetActive(true);
      display->chestPanel->Init(*chest);
      Shoot(player_.ScreenName());
    }
  }

  void Shoot(const std::string& name) {
    // The picture is named after what shows once it has settled, which is not always what was first seen.
    std::string shown = name;
    for (int tries = 0; tries < 3; ++tries) {
      if (shown == "nothing" || shown == "loading" || shot_.contains(shown)) return;
      session_.Step(kSettleFrames);
      const std::string now = player_.ScreenName();
      if (now == shown) break;
      shown = now;
    }
    if (!shot_.insert(shown).second) return;
    session_.Capture().SavePng(fmt::format("{}/{:02}-{}-{}.png", folder_, ++taken_, shown, orientation_));
  }

  Session& session_;
  Player& player_;
  std::string folder_;
  std::string orientation_;
  int& taken_;
  std::set<std::string> shot_;
  bool battleVisited_ = false;
};

}  // namespace

void RunTour(const PlaytestOptions& options, const std::string& dataDir, ErrorLog& errors, Report& report) {
  std::filesystem::create_directories(options.tourDir);
  const Vector2Int portrait(std::min(options.size.x, options.size.y),
                            std::max(options.size.x, options.size.y));
  const std::pair<std::string, Vector2Int> orientations[] = {{"portrait", portrait},
                                                             {"landscape", {portrait.y, portrait.x}}};
  int taken = 0;
  for (const auto& [orientation, size] : orientations) {
    Session session(dataDir + "/" + orientation, options.seed, size, true);
    Player player(session, errors, options.battles, options.minutes);
    Tour tour(session, player, options.tourDir, orientation, taken);
    tour.DeclineAgreement();
    if (options.monkey > 0) Monkey(session, options.seed).Play(options.monkey);
    const bool home = player.Play() && tour.VisitMainScreen();
    report.stuck = report.stuck || !home;
    report.battles.insert(report.battles.end(), player.Battles().begin(), player.Battles().end());
    if (!RelaunchAndCheck(session, errors, options.minutes)) report.stuck = true;
    report.coins = Wallet->Coin();
  }
}

}  // namespace drevomil::playtest
