#include "ui/hub/MainUI.h"

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/MessageBoxModel.h"
#include "ui/meta/RolePanel.h"
#include "ui/meta/TalentPanel.h"

namespace drevomil {

void MainUI::Describe(Schema& schema) {
  schema.Field("TextLevel", &MainUI::TextLevel)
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
      .Operation("OnClickTalent", &MainUI::OnClickTalent)
      .Operation("OnClickAchievement", &MainUI::OnClickAchievement)
      .Operation("OnClickRole", &MainUI::OnClickRole)
      .Operation("OnClickRoleWithTraning", &MainUI::OnClickRoleWithTraning)
      .Operation("OnClickAgeShow", &MainUI::OnClickAgeShow);
}

void MainUI::RefreshMainUI() {
  // No battle runs while the main screen refreshes, so the hero's level is 0 here.
  const int level = ProfilePort.IsWired() ? ProfilePort->BattleUserLevel() : 0;
  if (TextLevel) TextLevel->SetText(fmt::format(fmt::runtime(Texts::String_LevelNumber()), level));
  const bool locked = level < StaticDatas->SandBoxOpenLevel;
  if (locked && TextSandBoxLevel) {
    TextSandBoxLevel->SetText(
        fmt::format(fmt::runtime(Texts::String_UnlockSandBoxLevel()), StaticDatas->SandBoxOpenLevel));
  }
  if (GroupSandBoxLock) GroupSandBoxLock->SetActive(locked);
}

void MainUI::SetChallengeState(bool interactable, const Asset<Material>& material) {
  if (challengeBtn) {
    challengeBtn->interactable = interactable;
    if (Ref<Image> image = challengeBtn->GetComponent<Image>()) image->material = material;
  }
  if (challengeLock) challengeLock->SetActive(!interactable);
  if (textChallengeTip) textChallengeTip->Object().SetActive(!interactable);
}

void MainUI::OnClickBtnSetting() {
  GameMenu::PlayTapSound();
  if (ProfilePort.IsWired()) ProfilePort->LogEvent("OnSettingMenuShow", {});
  Ref<GameMenu> menu = GameMenu::Instance();
  if (menu && menu->SettingPanel) menu->SettingPanel->SetActive(true);
}

void MainUI::OnClickTalent() {
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->talentPanel->Object().SetActive(true);
  menu->talentPanel->Init();
}

void MainUI::OnClickAchievement() {
  Ref<GameMenu> menu = GameMenu::Instance();
  if (menu->QuestsPanel) menu->QuestsPanel->SetActive(true);
}

void MainUI::OnClickRole() {
  GuideManager->OnGuideEvent(GuideEvent::OnClickStartGame);
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->rolePanel->Object().SetActive(true);
  menu->rolePanel->Init(MapCategory::Main);
}

void MainUI::OnClickRoleWithTraning() {
  Ref<GameMenu> menu = GameMenu::Instance();
  menu->rolePanel->Object().SetActive(true);
  menu->rolePanel->Init(MapCategory::Challenge);
}

void MainUI::OnClickAgeShow() {
  const Asset<TextAsset> text = Resources::Find<TextAsset>("Datas/age");
  if (!text) return;
  MessageBoxModel model;
  model.Content = text->text;
  model.Title = "适龄提示";
  model.IsConfirm = true;
  model.MessageBoxType = MessageBoxType::LongContent;
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, std::move(model));
}

}  // namespace drevomil
