/*
 * Shows the weapon library as cards with a status block for the selected one, in a locked or an
 * unlocked form depending on `GainedWeaponIds`. `WeaponListPanel::Init` rebuilds the cards and
 * selects the first; a tap goes from the card to `OnSelecteTroop`, which fills the block and tells
 * each card whether it is the chosen one. Cards hold an id and read the profile on each refresh,
 * which `EventUpdateRedDot` can also set off.
 */
#include "ui/meta/WeaponListPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/PanelHelpers.h"

namespace drevomil {

namespace {

using PanelHelpers::Show;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
// Asks the profile each time, so locks and icons follow a newly gained weapon at the next refresh.
bool IsGained(int id) { return Contains(UserData->GainedWeaponIds, id); }

using PanelHelpers::WeaponIcon;

std::string DescriptionOf(const WeaponInfo& info) {
  // Without tips the description stands alone, so the combined format isn't filled with an empty
  // part.
  if (info.tips.empty()) return info.description;
  return fmt::format(fmt::runtime(Texts::String_WeaponDescAndTips), info.description, info.tips);
}

}  // namespace

void WeaponListItem::Describe(Schema& schema) {
  schema.Required("BgSelected", &WeaponListItem::BgSelected)
      .Required("FgSelected", &WeaponListItem::FgSelected)
      .Required("ImgIcon", &WeaponListItem::ImgIcon)
      .Required("GroupLocked", &WeaponListItem::GroupLocked)
      .Required("newTip", &WeaponListItem::newTip)
      .Operation("OnClickSelect", &WeaponListItem::OnClickSelect);
}

void WeaponListItem::Awake() {
  EventDispatcher::AddEventListener(Texts::EventUpdateRedDot, this, &WeaponListItem::UpdateRedDot);
}

void WeaponListItem::Init(const WeaponInfo& info, Ref<WeaponListPanel> parent) {
  weaponId = info.ID;
  parentPanel = parent;
  Show(BgSelected, false);
  Show(FgSelected, false);
  UpdateUI();
}

void WeaponListItem::UpdateUI() {
  const bool gained = IsGained(weaponId);
  // An ungained weapon has its icon hidden, so no sprite is loaded for it; one gained later gets
  // its sprite at the next `UpdateUI`.
  if (gained) ImgIcon->sprite = WeaponIcon(weaponId);
  ImgIcon->Object().SetActive(gained);
  UpdateRedDot();
}

void WeaponListItem::UpdateRedDot() {
  // `Awake` registers this method as a listener, so it can be called before `Init` has given the
  // card its id. Zero stands for that state and can't serve as a weapon's id.
  if (weaponId == 0) return;
  UpdateImgBG(weaponId);
  Show(newTip, Contains(UserData->NewGainedWeaponIds, weaponId));
}

void WeaponListItem::UpdateImgBG(int id) {
  // Another weapon's id is ignored, so a card changes its lock just for its own.
  if (id == weaponId) Show(GroupLocked, !IsGained(id));
}

void WeaponListItem::OnSelectedTroop(int id) {
  const bool selected = id == weaponId;
  Show(BgSelected, selected);
  Show(FgSelected, selected);
  if (!selected) return;
  // Choosing a card marks its weapon as seen by dropping the id from the profile's new list.
  // `WeaponListPanel::Init` selects the first card itself, so opening the panel does this for that
  // weapon without a tap. The menu's dot is updated afterwards, once the list is shorter.
  std::erase(UserData->NewGainedWeaponIds, id);
  Show(newTip, false);
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->UpdateRedDot();
}

void WeaponListItem::OnClickSelect() {
  GameMenu::PlaySound(Texts::SoundPathTroopLevelUp);
  if (parentPanel) parentPanel->OnSelecteTroop(weaponId, Ref<WeaponListItem>(this));
}

void WeaponListPanel::Describe(Schema& schema) {
  schema.Required("GroupLockedState", &WeaponListPanel::GroupLockedState)
      .Required("StatusLockedName", &WeaponListPanel::StatusLockedName)
      .Required("StatusLockedDesc", &WeaponListPanel::StatusLockedDesc)
      .Required("StatusLockedIcon", &WeaponListPanel::StatusLockedIcon)
      .Required("GroupUnlockedState", &WeaponListPanel::GroupUnlockedState)
      .Required("StatusUnlockedName", &WeaponListPanel::StatusUnlockedName)
      .Required("StatusUnlockedDesc", &WeaponListPanel::StatusUnlockedDesc)
      .Required("StatusUnlockIcon", &WeaponListPanel::StatusUnlockIcon)
      .Required("TroopListItemParent", &WeaponListPanel::TroopListItemParent)
      .Required("TroopListItemPrefab", &WeaponListPanel::TroopListItemPrefab)
      .Operation("Init", &WeaponListPanel::Init)
      .Operation("OnClickClose", &WeaponListPanel::OnClickClose);
}

void WeaponListPanel::Init() {
  for (const Ref<SceneObject>& card : TroopListItemParent->Children()) Destroy(card);
  cachedItems.clear();
  if (GameDataManager->WeaponInfos) {
    for (const WeaponInfo& info : *GameDataManager->WeaponInfos) {
      if (info.NoShowInLib) continue;
      const Ref<SceneObject> card = Instantiate(TroopListItemPrefab, TroopListItemParent);
      const Ref<WeaponListItem> item = card->GetComponent<WeaponListItem>();
      item->Init(info, Ref<WeaponListPanel>(this));
      cachedItems.push_back(item);
    }
  }
  if (cachedItems.empty()) {
    // Nothing to show: no status block either.
    selectedInfo = nullptr;
    selectedItem = nullptr;
    Show(GroupLockedState, false);
    Show(GroupUnlockedState, false);
  } else {
    OnSelecteTroop(cachedItems.front()->Id(), cachedItems.front());
  }
  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_page_show",
                            {{"page_name", std::string("图鉴")}, {"source", std::string("MainUI")}});
  }
}

void WeaponListPanel::OnSelecteTroop(int id, Ref<WeaponListItem> item) {
  const auto found = GameDataManager->WeaponInfoDict.find(id);
  // An id missing from the dictionary leaves the previous selection and its status block as they
  // are.
  if (found == GameDataManager->WeaponInfoDict.end()) return;
  selectedInfo = found->second;
  selectedItem = item;
  const bool gained = IsGained(id);
  Show(GroupLockedState, !gained);
  Show(GroupUnlockedState, gained);
  // Just the block that is shown gets filled; the hidden one may keep the text of an earlier
  // selection.
  Text& name = gained ? *StatusUnlockedName : *StatusLockedName;
  Text& desc = gained ? *StatusUnlockedDesc : *StatusLockedDesc;
  Image& icon = gained ? *StatusUnlockIcon : *StatusLockedIcon;
  name.SetText(selectedInfo->name);
  desc.SetText(DescriptionOf(*selectedInfo));
  icon.sprite = WeaponIcon(id);
  // Each card is told, not just the new one, so that the card chosen before loses its frame.
  for (const Ref<WeaponListItem>& card : cachedItems) card->OnSelectedTroop(id);
}

void WeaponListPanel::OnClickClose() {
  GameMenu::PlayTapSound();
  Object().SetActive(false);
  // The cards listen for this event too, so their locks and new marks are refreshed as the panel
  // closes.
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->OnRefreshMainMenu(false);
}

}  // namespace drevomil
