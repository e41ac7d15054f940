/*
 * Binds the main screen's scene objects and button operations by name, and turns taps into opened
 * panels. Most handlers fetch the hub through GameMenu::Instance(), activate a panel it holds and
 * then call that panel's Init. The labels and locks are worked out afresh from the battle level,
 * the static data and the map list at each refresh or scroll. The map scroll shares the hub's
 * CurrentBigMapInfo: it reads it to place the start button and, in SuperGame, also writes it.
 */
#include "ui/hub/MainUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "ui/common/CenterOnChild.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/MessageBoxModel.h"
#include "ui/meta/RolePanel.h"
#include "ui/meta/TalentPanel.h"
#include "ui/meta/WeaponListPanel.h"

namespace drevomil {

// The names are strings of their own, so renaming a member does not rename its entry. BtnStartGame
// is declared Required, and OnScrollViewEndDrag uses it without a null test.
void MainUI::Describe(Schema& schema) {
  schema.Field("MapScrollView", &MainUI::MapScrollView)
      .Field("GroupPassed", &MainUI::GroupPassed)
      .Field("GroupLock", &MainUI::GroupLock)
      .Field("TextLevel", &MainUI::TextLevel)
      .Required("BtnStartGame", &MainUI::BtnStartGame)
      .Required("BtnTalent", &MainUI::BtnTalent)
      .Field("GroupSandBoxLock", &MainUI::GroupSandBoxLock)
      .Field("TextSandBoxLevel", &MainUI::TextSandBoxLevel)
      .Field("playNewTip", &MainUI::playNewTip)
      .Field("questNewTip", &MainUI::questNewTip)
      .Field("weaponNewTip", &MainUI::weaponNewTip)
      .Field("challengeNewTip", &MainUI::challengeNewTip)
      .Field("challengeBtn", &MainUI::challengeBtn)
      .Field("challengeLock", &MainUI::challengeLock)
      .Field("textChallengeTip", &MainUI::textChallengeTip)
      .Operation("OnClickBtnSetting", &MainUI::OnClickBtnSetting)
      .Operation("OnClickBtnTroop", &MainUI::OnClickBtnTroop)
      .Operation("OnClickBtnSignIn", &MainUI::OnClickBtnSignIn)
      .Operation("OnClickTalent", &MainUI::OnClickTalent)
      .Operation("OnClickAchievement", &MainUI::OnClickAchievement)
      .Operation("OnClickRole", &MainUI::OnClickRole)
      .Operation("OnClickRoleWithTraning", &MainUI::OnClickRoleWithTraning)
      .Operation("OnClickAgeShow", &MainUI::OnClickAgeShow);
}

void MainUI::Awake() {
  // The scroll is optional; without it no drag callbacks are set.
  if (!MapScrollView) return;
  MapScrollView->ActionOnBeginDrag = [this] { OnScrollViewBeginDrag(); };
  MapScrollView->ActionOnEndDrag = [this](int index) { OnScrollViewEndDrag(index); };
}

// Hides all three marks while the cards move; OnScrollViewEndDrag decides afresh which of them
// return.
void MainUI::OnScrollViewBeginDrag() {
  for (const Ref<SceneObject>& shown : {BtnStartGame, GroupLock, GroupPassed}) {
    if (shown) shown->SetActive(false);
  }
}

void MainUI::OnScrollViewEndDrag(int index) {
  if (!GameDataManager->BigMapInfos || GameDataManager->BigMapInfos->empty()) return;
  const auto& maps = *GameDataManager->BigMapInfos;
  // An index past the end falls back to the last map: with 5 maps, 7 becomes 4.
  const int i = std::min(index, static_cast<int>(maps.size()) - 1);
  Ref<GameMenu> menu = GameMenu::Instance();
  // Stays -1 without a hub or a chosen map. Outside SuperGame no card then gets the start button
  // or counts as passed.
  int current = -1;
  for (int m = 0; menu && menu->CurrentBigMapInfo && m < static_cast<int>(maps.size()); ++m) {
    if (maps[m].Id == menu->CurrentBigMapInfo->Id) current = m;
  }
  const bool super = GameDataManager->SuperGame;
  const int level = ProfilePort.IsWired() ? ProfilePort->BattleUserLevel() : 0;
  // With the current map at 2, card 2 gets the start button, cards 0 and 1 show as passed, and
  // card 3 shows neither. The lock is judged separately by level, and a level equal to UnlockLevel
  // is enough to open a map. SuperGame shows the start button everywhere and hides both other
  // marks.
  BtnStartGame->SetActive(super || i == current);
  if (GroupLock) GroupLock->SetActive(!super && level < maps[i].UnlockLevel);
  if (GroupPassed) GroupPassed->SetActive(!super && i < current);
  // Stopping on a card chooses it. The hub then points into the BigMapInfos list, so that list
  // must not be rebuilt while the pointer is in use.
  if (super && menu) menu->CurrentBigMapInfo = &maps[i];
}

void MainUI::RefreshMainUI() {
  // No battle runs while the main screen refreshes, so the hero's level is 0 here.
  const int level = ProfilePort.IsWired() ? ProfilePort->BattleUserLevel() : 0;
  // The pattern comes from the text table at run time, so fmt cannot check it while compiling; a
  // malformed one throws here.
  if (TextLevel) TextLevel->SetText(fmt::format(fmt::runtime(Texts::String_LevelNumber()), level));
  // At level 0, an open level of 0 leaves the sandbox open and any higher one locks it.
  const bool locked = level < StaticDatas->SandBoxOpenLevel;
  if (locked && TextSandBoxLevel) {
    TextSandBoxLevel->SetText(
        fmt::format(fmt::runtime(Texts::String_UnlockSandBoxLevel()), StaticDatas->SandBoxOpenLevel));
  }
  if (GroupSandBoxLock) GroupSandBoxLock->SetActive(locked);
}

// The lock and the hint are the inverse of the button: both show exactly while it is unusable.
void MainUI::SetChallengeState(bool interactable) {
  GameMenu::SetButtonUsable(challengeBtn, interactable);
  if (challengeLock) challengeLock->SetActive(!interactable);
  if (textChallengeTip) textChallengeTip->Object().SetActive(!interactable);
}

void MainUI::OnClickBtnSetting() {
  GameMenu::PlayTapSound();
  if (ProfilePort.IsWired()) ProfilePort->LogEvent("OnSettingMenuShow", {});
  Ref<GameMenu> menu = GameMenu::Instance();
  if (menu && menu->SettingPanel) menu->SettingPanel->SetActive(true);
}

void MainUI::OnClickBtnTroop() {
  GameMenu::PlayTapSound();
  Ref<GameMenu> menu = GameMenu::Instance();
  if (!menu->troopListPanel) return;
  menu->troopListPanel->Object().SetActive(true);
  menu->troopListPanel->Init();
}

void MainUI::OnClickBtnSignIn() { GameMenu::Instance()->OpenLoginRewardPanel(); }

void MainUI::OnClickTalent() {
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->talentPanel->Object().SetActive(true);
  menu->talentPanel->Init();
}

void MainUI::OnClickAchievement() { GameMenu::Instance()->OnClickBtnQuest(); }

void MainUI::OnClickRole() {
  // The guide hears of the tap before the role panel opens. The challenge entry below sends no
  // such event.
  GuideManager->OnGuideEvent(GuideEvent::OnClickStartGame);
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->rolePanel->Object().SetActive(true);
  menu->rolePanel->Init(MapCategory::Main);
}

void MainUI::OnClickRoleWithTraning() {
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->rolePanel->Object().SetActive(true);
  // The category matters later: GameMenu::OnMapChosen stamps the challenge time when the one given
  // to PlayWithSoul is Challenge.
  menu->rolePanel->Init(MapCategory::Challenge);
}

void MainUI::OnClickAgeShow() {
  const Asset<TextAsset> text = Resources::Find<TextAsset>("Datas/age");
  // Without the text asset no box opens.
  if (!text) return;
  MessageBoxModel model;
  model.Content = text->text;
  model.Title = "适龄提示";
  model.IsConfirm = true;
  model.MessageBoxType = MessageBoxType::LongContent;
  // Goes out on the verification box's event. Duration keeps its default of -1, so the notice does
  // not close by itself.
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, std::move(model));
}

}  // namespace drevomil
