/*
 * Fills the panel with soul cards and follows the chosen one through its states. RolePanel::Init
 * sorts the souls, makes their cards and selects the first; a press on a card goes back to the
 * panel's OnSelecteRole, which marks the cards and then shows the status through UpdateUpgradeBtn.
 * Neither class keeps a lock state of its own: both read it from UserData by default weapon id,
 * while selection goes by the soul's own ID. After a profile change, a refresh call or the red-dot
 * event has to follow before the screen shows it.
 */
#include "ui/meta/RolePanel.h"

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

namespace {

/// The default weapon, which keys all that the profile keeps of a soul.
int DefaultWeaponOf(const WeaponInfo& soul) { return soul.addEvolvedWeapon; }

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Either label may be null: the description labels are bound with Field rather than Required.
void SetTexts(const Ref<Text>& name, const Ref<Text>& desc, const WeaponInfo& soul) {
  if (name) name->SetText(soul.name);
  if (desc) desc->SetText(soul.description);
}

}  // namespace

// The sprite's name is the id in plain decimal, so id 12 is looked up as the icon directory path
// followed by "12". The panel passes the default weapon's id here, not the soul's.
Asset<Sprite> WeaponIcon(int id) {
  return Resources::Find<Sprite>(std::string(Texts::WeaponIconDirPath) + std::to_string(id));
}

void RoleItem::Describe(Schema& schema) {
  schema.Required("BgSelected", &RoleItem::BgSelected)
      .Required("FgSelected", &RoleItem::FgSelected)
      .Required("ImgIcon", &RoleItem::ImgIcon)
      .Required("GroupLocked", &RoleItem::GroupLocked)
      .Required("textName", &RoleItem::textName)
      .Required("newTip", &RoleItem::newTip)
      .Operation("OnClickSelect", &RoleItem::OnClickSelect);
}

// Keeps a pointer to the record, not a copy, so the soul table must outlive the card.
void RoleItem::Init(const WeaponInfo& info, Ref<RolePanel> parent) {
  cacheRoleInfo = &info;
  parentPanel = parent;
  textName->SetText(info.name);
  BgSelected->SetActive(false);
  FgSelected->SetActive(false);
  // The closing panel raises this event too, so the cards read their lock state and new mark again
  // then.
  EventDispatcher::AddEventListener(Texts::EventUpdateRedDot, this, [this] {
    if (cacheRoleInfo) UpdateUI();
  });
  UpdateUI();
}

// Needs Init to have run, since the record is read without a check. A locked soul's icon is hidden
// and its sprite left as it was, so the picture is looked up only once the soul is unlocked.
void RoleItem::UpdateUI() {
  const int weapon = DefaultWeaponOf(*cacheRoleInfo);
  const bool unlocked = UserData->IsDefaultWeaponUnlocked(weapon);
  if (unlocked) ImgIcon->sprite = WeaponIcon(weapon);
  ImgIcon->Object().SetActive(unlocked);
  GroupLocked->SetActive(!unlocked);
  newTip->SetActive(Contains(UserData->NewUnlockRoleIds, weapon));
}

// The panel calls this on its cards with the same id, so the card chosen before turns its own
// marks off. Being selected counts as having been seen: the soul leaves the new list, which also
// happens to the first card when the panel opens.
void RoleItem::OnSelectedRole(int id) {
  const bool selected = id == cacheRoleInfo->ID;
  BgSelected->SetActive(selected);
  FgSelected->SetActive(selected);
  if (!selected) return;
  std::erase(UserData->NewUnlockRoleIds, DefaultWeaponOf(*cacheRoleInfo));
  newTip->SetActive(false);
  // Comes after the erase, so that the hub works out its red dot without this soul.
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->UpdateRedDot();
}

void RoleItem::OnClickSelect() {
  GameMenu::PlaySound(Texts::SoundPathTroopLevelUp);
  // The panel calls OnSelectedRole on this card in turn, so the card changes no marks here.
  if (parentPanel) parentPanel->OnSelecteRole(cacheRoleInfo->ID, Ref<RoleItem>(this));
}

void RolePanel::Describe(Schema& schema) {
  schema.Required("GroupLockedState", &RolePanel::GroupLockedState)
      .Required("StatusLockedName", &RolePanel::StatusLockedName)
      .Field("StatusLockedDesc", &RolePanel::StatusLockedDesc)
      .Field("StatusLockedIcon", &RolePanel::StatusLockedIcon)
      .Required("GroupUnlockedState", &RolePanel::GroupUnlockedState)
      .Required("StatusUnlockedName", &RolePanel::StatusUnlockedName)
      .Field("StatusUnlockedDesc", &RolePanel::StatusUnlockedDesc)
      .Field("StatusUnlockIcon", &RolePanel::StatusUnlockIcon)
      .Required("GroupActivedState", &RolePanel::GroupActivedState)
      .Required("StatusActivedName", &RolePanel::StatusActivedName)
      .Field("StatusActivedDesc", &RolePanel::StatusActivedDesc)
      .Field("StatusActivededIcon", &RolePanel::StatusActivededIcon)
      .Required("RoleItemParent", &RolePanel::RoleItemParent)
      .Required("RoleItemPrefab", &RolePanel::RoleItemPrefab)
      .Required("BtnUse", &RolePanel::BtnUse)
      .Operation("OnClickClose", &RolePanel::OnClickClose)
      .Operation("OnClickActive", &RolePanel::OnClickActive)
      .Operation("OnClickStartBattle", &RolePanel::OnClickStartBattle);
}

void RolePanel::Init(MapCategory category) {
  playMapCategory = category;
  for (const Ref<SceneObject>& child : RoleItemParent->Children()) Destroy(child);
  // The old cards are being destroyed, so the references to them and the old selection must go
  // before new ones are made.
  cachedItems.clear();
  selectedRoleInfo = nullptr;
  selectedRoleItem = nullptr;

  // Activated souls that are not unlocked come first, then the unlocked ones, then the locked ones; each
  // group by default weapon.
  std::vector<const WeaponInfo*> groups[3];
  // A named vector, not a temporary, lets the conditional yield a reference to the real table
  // instead of a copy. The cards keep pointers to its elements, which would dangle if the loop ran
  // over a copy.
  static const std::vector<WeaponInfo> kNone;
  for (const WeaponInfo& soul : GameDataManager->SoulInfos ? *GameDataManager->SoulInfos : kNone) {
    if (soul.NoShowInLib) continue;
    const int weapon = DefaultWeaponOf(soul);
    // Unlocked is tested first, so a soul that is both unlocked and activated goes into group 1,
    // not group 0.
    const int group = UserData->IsDefaultWeaponUnlocked(weapon)  ? 1
                      : UserData->IsDefaultWeaponActived(weapon) ? 0
                                                                 : 2;
    groups[group].push_back(&soul);
  }
  for (auto& group : groups) {
    // Stable, so souls that share a default weapon stay in table order: weapons 7, 3, 7 become 3,
    // 7, 7 with the two 7s as the table had them.
    std::ranges::stable_sort(group, {}, [](const WeaponInfo* soul) { return DefaultWeaponOf(*soul); });
    for (const WeaponInfo* soul : group) {
      Ref<RoleItem> item = Instantiate(RoleItemPrefab, RoleItemParent)->GetComponent<RoleItem>();
      item->Init(*soul, Ref<RolePanel>(this));
      cachedItems.push_back(item);
    }
  }
  // An empty table leaves an empty panel, with no status to show.
  GroupLockedState->SetActive(false);
  GroupUnlockedState->SetActive(false);
  GroupActivedState->SetActive(false);
  // Selecting also switches on the matching status group, so this must follow the three calls that
  // switch them all off.
  if (!cachedItems.empty()) OnSelecteRole(cachedItems.front()->Info().ID, cachedItems.front());

  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_page_show",
                            {{"page_name", std::string("开局法宝")}, {"source", std::string("MainUI")}});
  }
  // The button is registered before the event is raised, so that a guide step started by the event
  // can find it.
  GuideManager->GuideObjectDic[GuideObject::RolePanelStartBtn] = BtnUse;
  GuideManager->OnGuideEvent(GuideEvent::OnRolePanelShow);
}

// An id missing from the dictionary leaves no selected record: the status stays as it was, and the
// activate and start buttons then do nothing.
void RolePanel::OnSelecteRole(int id, Ref<RoleItem> item) {
  const auto found = GameDataManager->SoulInfoDict.find(id);
  selectedRoleInfo = found == GameDataManager->SoulInfoDict.end() ? nullptr : found->second;
  selectedRoleItem = item;
  for (const Ref<RoleItem>& card : cachedItems) card->OnSelectedRole(id);
  UpdateUpgradeBtn();
}

// Shows exactly one of the three groups. Activated counts only together with unlocked, so a soul
// that is activated but not unlocked shows as locked.
void RolePanel::UpdateUpgradeBtn() {
  if (!selectedRoleInfo) return;
  const int weapon = DefaultWeaponOf(*selectedRoleInfo);
  const bool unlocked = UserData->IsDefaultWeaponUnlocked(weapon);
  const bool activated = unlocked && UserData->IsDefaultWeaponActived(weapon);
  GroupLockedState->SetActive(!unlocked);
  GroupUnlockedState->SetActive(unlocked && !activated);
  GroupActivedState->SetActive(activated);
  const Asset<Sprite> icon = WeaponIcon(weapon);
  if (activated) {
    SetTexts(StatusActivedName, StatusActivedDesc, *selectedRoleInfo);
    if (StatusActivededIcon) StatusActivededIcon->overrideSprite = icon;
  } else if (unlocked) {
    SetTexts(StatusUnlockedName, StatusUnlockedDesc, *selectedRoleInfo);
    if (StatusUnlockIcon) StatusUnlockIcon->overrideSprite = icon;
  } else {
    SetTexts(StatusLockedName, StatusLockedDesc, *selectedRoleInfo);
    if (StatusLockedIcon) StatusLockedIcon->overrideSprite = icon;
  }
  // The card is refreshed with the status, so that the two agree on the same profile state.
  if (selectedRoleItem) selectedRoleItem->UpdateUI();
}

void RolePanel::OnClickClose() {
  GameMenu::PlayTapSound();
  Object().SetActive(false);
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
}

// The soul and weapon ids are copied when the button is pressed, so the reward goes to that soul
// even if another is selected by the time the callback runs. The profile is changed before
// UpdateUpgradeBtn, which reads it and shows whichever soul is selected then.
void RolePanel::OnClickActive() {
  GameMenu::PlayTapSound();
  if (!selectedRoleItem || !selectedRoleInfo) return;
  const int soul = selectedRoleInfo->ID;
  const int weapon = DefaultWeaponOf(*selectedRoleInfo);
  PlayMenuVideo(Ref<Component>(this), Texts::VideoParameterADActiveRolePanel, 0, [this, soul, weapon] {
    if (ProfilePort.IsWired()) {
      ProfilePort->LogEvent(Texts::StatisticsEventClickADActiveRolePanelSucceed, {{"troop", soul}});
    }
    UserData->ActiveDefaultWeapon(weapon);
    UpdateUpgradeBtn();
  });
}

// Passes on the category given to Init, so the battle starts for the map kind the panel was opened
// with.
void RolePanel::OnClickStartBattle() {
  if (!selectedRoleItem || !selectedRoleInfo) return;
  GuideManager->OnGuideEvent(GuideEvent::OnClickRoleClose);
  Ref<GameMenu> menu = GameMenu::Instance();
  if (menu) menu->PlayWithSoul(*selectedRoleInfo, playMapCategory);
}

}  // namespace drevomil
