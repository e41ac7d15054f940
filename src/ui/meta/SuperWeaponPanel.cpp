/*
 * Lists the evolution recipes, one row for each record in `WeaponEvoInfos`, rebuilt from scratch
 * on each `Init`. A row sorts its ingredients into two sets of slots, weapons and equipment, then
 * hides the slots left over and shows the evolved weapon. Ingredients and result are looked up by
 * id, and an unknown id throws, which stops the building of the list. Closing announces the event
 * first and runs the stored callback last.
 */
#include "ui/meta/SuperWeaponPanel.h"

#include <fmt/format.h>

#include <string>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/Texts.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/PanelHelpers.h"

namespace drevomil {

namespace {

/// The evolved weapon's kind as the player reads it.
constexpr std::string_view kEvolvedName = "超武";

using PanelHelpers::WeaponIcon;

std::string FullLevelName(const WeaponInfo& weapon) {
  return fmt::format("{}\n{}", Texts::String_MaxLevel(), weapon.name);
}

/// The data guarantees that a recipe names known weapons; one that does not is refused loudly here.
WeaponInfo Weapon(int id) {
  std::optional<WeaponInfo> weapon = GameDataManager->GetWeaponInfo(id, 0);
  if (!weapon) throw std::out_of_range(fmt::format("a recipe names the unknown weapon {}", id));
  return *std::move(weapon);
}

}  // namespace

void SuperWeaponItem::Describe(Schema& schema) {
  schema.Required("MainWeapons", &SuperWeaponItem::MainWeapons)
      .Required("ImgWeaponIcon", &SuperWeaponItem::ImgWeaponIcon)
      .Required("TextWeaponName", &SuperWeaponItem::TextWeaponName)
      .Required("MergeWeapons", &SuperWeaponItem::MergeWeapons)
      .Required("ImgMergeIcon", &SuperWeaponItem::ImgMergeIcon)
      .Required("TextMergeName", &SuperWeaponItem::TextMergeName)
      .Required("ImgSuperIcon", &SuperWeaponItem::ImgSuperIcon)
      .Required("TextSuperName", &SuperWeaponItem::TextSuperName);
}

// The three lists are parallel and share one slot number. Callers compare the slot with the size
// of `MainWeapons` alone, and slot 0 is used without a test, so a template needs at least one
// weapon slot and equally long lists.
void SuperWeaponItem::ShowWeapon(std::size_t slot, const WeaponInfo& weapon) {
  MainWeapons[slot]->SetActive(true);
  ImgWeaponIcon[slot]->sprite = WeaponIcon(weapon.ID);
  TextWeaponName[slot]->SetText(FullLevelName(weapon));
}

void SuperWeaponItem::ShowMerge(std::size_t slot, const WeaponInfo& weapon) {
  MergeWeapons[slot]->SetActive(true);
  ImgMergeIcon[slot]->sprite = WeaponIcon(weapon.ID);
  // Equipment is shown by its bare name; another kind of weapon in this row gets the full-level
  // line above it.
  TextMergeName[slot]->SetText(weapon.weaponType == WeaponType::Equip ? weapon.name : FullLevelName(weapon));
}

// `i` and `j` are the next free weapon and equipment slots. For a recipe with one further weapon
// and one equipment, in a template of three weapon and two equipment slots, weapons fill 0 and 1,
// equipment fills 0, and weapon slot 2 and equipment slot 1 are hidden. Ingredients beyond the
// last slot are looked up but not shown.
void SuperWeaponItem::Init(const WeaponInfo& record) {
  recipeId = record.ID;
  ShowWeapon(0, record);
  std::size_t i = 1;
  std::size_t j = 0;
  if (record.WeaponIds && !record.WeaponIds->empty()) {
    for (int id : *record.WeaponIds) {
      const WeaponInfo weapon = Weapon(id);
      if (weapon.weaponType != WeaponType::Equip) {
        if (i < MainWeapons.size()) ShowWeapon(i++, weapon);
      } else if (j < MergeWeapons.size()) {
        ShowMerge(j++, weapon);
      }
    }
  } else if (!MergeWeapons.empty()) {
    // A recipe without a `WeaponIds` list has a single ingredient, named by `MergeEquipId`.
    ShowMerge(j++, Weapon(record.MergeEquipId));
  }
  for (; j < MergeWeapons.size(); ++j) MergeWeapons[j]->SetActive(false);
  for (; i < MainWeapons.size(); ++i) MainWeapons[i]->SetActive(false);
  const WeaponInfo evolved = Weapon(record.addEvolvedWeapon);
  ImgSuperIcon->sprite = WeaponIcon(evolved.ID);
  TextSuperName->SetText(fmt::format("{}\n{}", kEvolvedName, evolved.name));
}

void SuperWeaponPanel::Describe(Schema& schema) {
  schema.Required("GroupItems", &SuperWeaponPanel::GroupItems)
      .Required("itemPrefab", &SuperWeaponPanel::itemPrefab)
      .Operation("OnClickClose", &SuperWeaponPanel::OnClickClose);
}

void SuperWeaponPanel::Init(std::function<void()> callback) {
  onClose = std::move(callback);
  MakeSuperWeaponItems();
}

void SuperWeaponPanel::MakeSuperWeaponItems() {
  for (const Ref<SceneObject>& row : GroupItems->Children()) Destroy(row);
  items.clear();
  for (const WeaponInfo* record : GameDataManager->WeaponEvoInfos) {
    const Ref<SceneObject> row = Instantiate(itemPrefab, GroupItems);
    row->SetLocalPosition(Vector3(0));
    const Ref<SuperWeaponItem> item = row->GetComponent<SuperWeaponItem>();
    item->Init(*record);
    items.push_back(item);
  }
}

void SuperWeaponPanel::OnClickClose() {
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
  GameMenu::PlayTapSound();
  // The member is emptied before the callback runs. A second close therefore runs nothing, and a
  // callback that calls `Init` again keeps the new one it sets.
  if (std::function<void()> callback = std::exchange(onClose, nullptr)) callback();
}

}  // namespace drevomil
