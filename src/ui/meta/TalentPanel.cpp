/*
 * Shows the talents as cards, keeps one of them selected and raises its level for coins or a
 * video. Selecting a card runs through `OnSelecteTalent` to `UpdateUpgradeBtn`, which sets the
 * price, the buttons and the card's stars; an upgrade goes through `UpgradeTalent` and ends in the
 * same refresh. Records are looked up by id whenever they are needed instead of being kept. The
 * purchase counters in `UserData` are shared by all talents and feed the price, the reset button
 * and the refund.
 */
#include "ui/meta/TalentPanel.h"

#include <fmt/format.h>

#include <string>

#include "core/EventDispatcher.h"
#include "core/Extensions.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"
#include "ui/meta/RolePanel.h"

namespace drevomil {

namespace {

// Gives null for an id the table doesn't hold, so callers have to test the result before using it.
const WeaponInfo* TalentById(int id) {
  const auto found = GameDataManager->TalentInfoDict.find(id);
  return found == GameDataManager->TalentInfoDict.end() ? nullptr : found->second;
}

void ReportPage() {
  if (!ProfilePort.IsWired()) return;
  ProfilePort->QNLogEvent("qz_page_show",
                          {{"page_name", std::string("炼器")}, {"source", std::string("MainUI")}});
}

void ShowTip(const std::string& text) { EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, text); }

}  // namespace

void TalentItem::Describe(Schema& schema) {
  schema.Required("BgSelected", &TalentItem::BgSelected)
      .Required("FgSelected", &TalentItem::FgSelected)
      .Required("ImgIcon", &TalentItem::ImgIcon)
      .Required("MaxLevelTip", &TalentItem::MaxLevelTip)
      .Required("Stars", &TalentItem::Stars)
      .Required("textName", &TalentItem::textName)
      .Required("StarTemplate", &TalentItem::StarTemplate)
      .Operation("OnClickSelect", &TalentItem::OnClickSelect);
}

void TalentItem::Init(const WeaponInfo& info, Ref<TalentPanel> parent) {
  talentId = info.ID;
  parentPanel = parent;
  textName->SetText(info.name);
  BgSelected->SetActive(false);
  FgSelected->SetActive(false);
  UpdateUI();
}

void TalentItem::UpdateUI() {
  const WeaponInfo* info = TalentById(talentId);
  if (!info) return;
  // The icon belongs to the weapon named by `addEvolvedWeapon`, not to the talent's own id.
  ImgIcon->sprite = WeaponIcon(info->addEvolvedWeapon);
  if (!info->IsTalentUpgradeable()) {
    Stars->SetActive(false);
    MaxLevelTip->SetActive(true);
    return;
  }
  MaxLevelTip->SetActive(false);
  Stars->SetActive(true);
  // Adds just the stars that are missing, so repeated refreshes don't pile them up. With a maximum
  // level of 5 and two stars already there, three are created.
  while (Stars->ChildCount() < info->GetMaxLevel()) {
    Ref<SceneObject> star = Instantiate(StarTemplate, Stars);
    star->SetLocalScale(Vector3(1));
    star->SetActive(true);
  }
  for (int i = 0; i < Stars->ChildCount(); ++i) {
    Ref<SceneObject> star = Stars->Child(i);
    // Star `i` is lit while `i` is below the level: at level 2 of 5, stars 0 and 1 are lit and 2
    // to 4 are dark.
    if (star->ChildCount() > 0) star->Child(0)->SetActive(i < info->level);
  }
}

void TalentItem::OnSelectedTalent(int id) {
  BgSelected->SetActive(id == talentId);
  FgSelected->SetActive(id == talentId);
}

void TalentItem::OnClickSelect() {
  GameMenu::PlaySound(Texts::SoundPathTroopLevelUp);
  if (parentPanel) parentPanel->OnSelecteTalent(talentId, Ref<TalentItem>(this));
}

void TalentPanel::Describe(Schema& schema) {
  // Registered with `Field` and not `Required`, unlike the members below; `OnSelecteTalent`
  // accordingly tests it before use.
  schema.Field("GroupLockedState", &TalentPanel::GroupLockedState)
      .Required("GroupUnlockedState", &TalentPanel::GroupUnlockedState)
      .Required("StatusUnlockedName", &TalentPanel::StatusUnlockedName)
      .Required("StatusUnlockedDesc", &TalentPanel::StatusUnlockedDesc)
      .Required("StatusUnlockedCost", &TalentPanel::StatusUnlockedCost)
      .Required("StatusUnlockIcon", &TalentPanel::StatusUnlockIcon)
      .Required("TalentItemParent", &TalentPanel::TalentItemParent)
      .Required("TalentItemPrefab", &TalentPanel::TalentItemPrefab)
      .Required("UpgradeBtn", &TalentPanel::UpgradeBtn)
      .Required("UpgradeByVideoBtn", &TalentPanel::UpgradeByVideoBtn)
      .Required("RefreshBtn", &TalentPanel::RefreshBtn)
      .Operation("OnClickClose", &TalentPanel::OnClickClose)
      .Operation("OnClickUpgrade", &TalentPanel::OnClickUpgrade)
      .Operation("OnClickResetTalents", &TalentPanel::OnClickResetTalents);
}

// Goes by `selectedItem`, because `selectedId` holds a number even when nothing is selected. A
// non-null result thus also means that `selectedItem` is set, which `UpdateUpgradeBtn` relies on.
const WeaponInfo* TalentPanel::SelectedTalentInfo() const {
  return selectedItem ? TalentById(selectedId) : nullptr;
}

void TalentPanel::BuildCards() {
  for (const Ref<SceneObject>& child : TalentItemParent->Children()) Destroy(child);
  cachedItems.clear();
  selectedItem = nullptr;
  if (!GameDataManager->TalentInfos) return;
  for (const WeaponInfo& talent : *GameDataManager->TalentInfos) {
    if (talent.NoShowInLib) continue;
    Ref<TalentItem> item = Instantiate(TalentItemPrefab, TalentItemParent)->GetComponent<TalentItem>();
    item->Init(talent, Ref<TalentPanel>(this));
    cachedItems.push_back(item);
  }
}

void TalentPanel::Init() {
  BuildCards();
  // An empty table leaves an empty panel, with no status and nothing to buy.
  GroupUnlockedState->SetActive(false);
  UpgradeBtn->SetActive(false);
  UpgradeByVideoBtn->SetActive(false);
  if (!cachedItems.empty()) OnSelecteTalent(cachedItems.front()->Id(), cachedItems.front());
  // Selecting a card has already refreshed the reset button; this call matters when there are no
  // cards.
  UpdateUI();
  ReportPage();
  GuideManager->OnGuideEvent(GuideEvent::OnTalentPanelShow);
}

void TalentPanel::OnSelecteTalent(int id, Ref<TalentItem> item) {
  const WeaponInfo* info = TalentById(id);
  if (!info) return;
  // Id and card are stored before `UpdateUpgradeBtn` runs, since it reads the selection from these
  // members.
  selectedId = id;
  selectedItem = item;
  if (GroupLockedState) GroupLockedState->SetActive(false);
  GroupUnlockedState->SetActive(true);
  StatusUnlockedName->SetText(info->name);
  StatusUnlockedDesc->SetText(info->description);
  StatusUnlockIcon->overrideSprite = WeaponIcon(info->addEvolvedWeapon);
  for (const Ref<TalentItem>& card : cachedItems) card->OnSelectedTalent(id);
  UpdateUpgradeBtn();
}

int TalentPanel::Price() const {
  const WeaponInfo* info = SelectedTalentInfo();
  // The cost depends on `TalentBuyTimes`, which is not kept per talent, so the price has to be
  // worked out again after a purchase or a reset.
  return info ? info->GetTalentUpgradeCost(UserData->TalentBuyTimes) : 0;
}

void TalentPanel::UpdateUpgradeBtn() {
  const WeaponInfo* info = SelectedTalentInfo();
  if (!info) return;
  const int price = Price();
  StatusUnlockedCost->SetText(fmt::format(fmt::runtime(Texts::String_TalentUpgradeCost), price));
  const bool upgradeable = info->IsTalentUpgradeable();
  const bool affordable = Wallet->Coin() >= price;
  // At most one of the two buttons shows. For a price of 100, 100 coins bring up the coin button
  // and 99 the video button; a talent that can't be upgraded gets neither.
  UpgradeByVideoBtn->SetActive(upgradeable && !affordable);
  UpgradeBtn->SetActive(upgradeable && affordable);
  selectedItem->UpdateUI();
  UpdateUI();
}

void TalentPanel::UpdateUI() {
  const bool bought = UserData->TalentBuyTimes > 0;
  GameMenu::SetButtonUsable(RefreshBtn, bought);
}

void TalentPanel::RefreshTalents() {
  const int previous = selectedId;
  BuildCards();
  // Falls back to the first card when the talent selected before has no card in the new list.
  // `BuildCards` has dropped the old cards, so the selection must be found again by id.
  Ref<TalentItem> keep = cachedItems.empty() ? nullptr : cachedItems.front();
  for (const Ref<TalentItem>& card : cachedItems) {
    if (card->Id() == previous) keep = card;
  }
  if (keep) OnSelecteTalent(keep->Id(), keep);
  UpdateUI();
  ReportPage();
}

// Takes no payment; `OnClickUpgrade` settles that beforehand. Without a selection it does nothing.
void TalentPanel::UpgradeTalent() {
  const WeaponInfo* info = SelectedTalentInfo();
  if (!info) return;
  // Copied before the upgrade, so the tip doesn't depend on the record afterwards.
  const std::string name = info->name;
  UserData->UpgradeTalent(selectedId);
  UpdateUpgradeBtn();
  ShowTip(fmt::format(fmt::runtime(Texts::String_TalentUpgradeTips), name));
}

void TalentPanel::OnClickClose() {
  GameMenu::PlayTapSound();
  Object().SetActive(false);
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->OnRefreshMainMenu(false);
}

void TalentPanel::OnClickUpgrade() {
  const WeaponInfo* info = SelectedTalentInfo();
  if (!info) return;
  const int price = Price();
  if (Wallet->Coin() >= price) {
    {
      // The payment and the level reach the save together, or neither does.
      const SaveHold hold;
      Wallet->PayCoin(-price, "炼器升级", info->name, true, true);
      UpgradeTalent();
    }
    // Raised after the hold has ended, when payment and level are both in place.
    GameEventManager::TriggerEvent(GameEvents::UpdateCurrency, CurrencyType::Coin);
    return;
  }
  const int id = selectedId;
  PlayMenuVideo(Ref<Component>(this), Texts::VideoParameterADUpgradeTalentPanel, 0, [this, id] {
    if (ProfilePort.IsWired()) {
      ProfilePort->LogEvent(Texts::StatisticsEventClickADUpgradeTalentPanelSucceed, {{"talent", id}});
    }
    // Held until the callback returns, so the upgrade and the save request both fall within it. No
    // coins are taken on this path.
    const SaveHold hold;
    UpgradeTalent();
    UserData->SaveUserData();
  });
}

void TalentPanel::OnClickResetTalents() {
  PlayMenuVideo(Ref<Component>(this), Texts::TalentResetVideo, 0, [this] {
    if (ProfilePort.IsWired())
      ProfilePort->LogEvent(Extensions::ToSucceed(Texts::TalentResetVideo), {{"talent", selectedId}});
    // Read before `ResetTalents`, so the refund and the tip use the amount booked up to now,
    // whatever the reset does to the counter.
    const int refund = UserData->TalentBuyCoins;
    {
      // The reset and its refund are saved as one, also when there is nothing to refund.
      const SaveHold hold;
      UserData->ResetTalents();
      Wallet->CollectCoin(refund, "练器洗点", "练器", true, true);
      UserData->SaveUserData();
    }
    ShowTip(fmt::format(fmt::runtime(Texts::String_TalentRefreshTips), refund));
    Ref<GameMenu> menu = GameMenu::Instance();
    // The coins fly to the menu's coin icon, or to the origin when there is no menu or no icon.
    const Vector3 target = menu && menu->ImgCoin ? menu->ImgCoin->Position() : Vector3(0);
    EventDispatcher::TriggerEvent(
        Texts::EventSpawnUICoins,
        EasyDiamondParameter(Object().Position(), target, CurrencyType::Coin, 0, false));
    // Comes after the reset, because the cards must be rebuilt from the reloaded records, with
    // stars, price and buttons to match.
    RefreshTalents();
  });
}

}  // namespace drevomil
