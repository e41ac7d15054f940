/// The weapon catalogue: a card for every weapon and equipment of the table, with the ones the hero has
/// obtained in a battle shown and newly obtained ones marked, and the chosen one's name and description.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;
class WeaponListPanel;
struct WeaponInfo;

/// One weapon's card. It keeps the id; the panel looks the record up when it needs it.
class WeaponListItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const WeaponInfo& info, Ref<WeaponListPanel> parent);
  void UpdateUI();
  void UpdateRedDot();
  void UpdateImgBG(int id);
  void OnSelectedTroop(int id);
  void OnClickSelect();
  int Id() const { return weaponId; }

  Ref<SceneObject> BgSelected;
  Ref<SceneObject> FgSelected;
  Ref<Image> ImgIcon;
  Ref<SceneObject> GroupLocked;
  Ref<SceneObject> newTip;

 private:
  void Awake() override;

  int weaponId = 0;
  Ref<WeaponListPanel> parentPanel;
};

class WeaponListPanel : public Component {
 public:
  static void Describe(Schema& schema);

  void Init();
  void OnSelecteTroop(int id, Ref<WeaponListItem> item);
  void OnClickClose();

  const std::vector<Ref<WeaponListItem>>& Items() const { return cachedItems; }
  /// None before the first selection, and with an empty table.
  const WeaponInfo* SelectedTroopInfo() const { return selectedInfo; }
  Ref<WeaponListItem> SelectedTroopItem() const { return selectedItem; }

  Ref<SceneObject> GroupLockedState;
  Ref<Text> StatusLockedName;
  Ref<Text> StatusLockedDesc;
  Ref<Image> StatusLockedIcon;
  Ref<SceneObject> GroupUnlockedState;
  Ref<Text> StatusUnlockedName;
  Ref<Text> StatusUnlockedDesc;
  Ref<Image> StatusUnlockIcon;
  Ref<SceneObject> TroopListItemParent;
  Prefab TroopListItemPrefab;

 private:
  std::vector<Ref<WeaponListItem>> cachedItems;
  const WeaponInfo* selectedInfo = nullptr;
  Ref<WeaponListItem> selectedItem;
};

}  // namespace drevomil
