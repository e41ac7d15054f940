/// The soul panel: lists the hero souls as cards, locked, unlocked or activated, activates an unlocked
/// one for a rewarded video, and hands the chosen soul to the battle road. Profile state of a soul is
/// keyed by its default weapon id, so souls that share one share it.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Sprite;
class RolePanel;
class Text;
struct WeaponInfo;
enum class MapCategory;

/// One soul's card.
class RoleItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const WeaponInfo& info, Ref<RolePanel> parent);
  void UpdateUI();
  void OnSelectedRole(int id);
  void OnClickSelect();
  const WeaponInfo& Info() const { return *cacheRoleInfo; }

  Ref<SceneObject> BgSelected;
  Ref<SceneObject> FgSelected;
  Ref<Image> ImgIcon;
  Ref<SceneObject> GroupLocked;
  Ref<Text> textName;
  Ref<SceneObject> newTip;

 private:
  const WeaponInfo* cacheRoleInfo = nullptr;
  Ref<RolePanel> parentPanel;
};

class RolePanel : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(MapCategory category);
  void OnSelecteRole(int id, Ref<RoleItem> item);
  void UpdateUpgradeBtn();
  void OnClickClose();
  void OnClickActive();
  void OnClickStartBattle();

  const WeaponInfo* SelectedRoleInfo() const { return selectedRoleInfo; }
  const std::vector<Ref<RoleItem>>& Items() const { return cachedItems; }

  Ref<SceneObject> GroupLockedState;
  Ref<Text> StatusLockedName;
  Ref<Text> StatusLockedDesc;
  Ref<Image> StatusLockedIcon;
  Ref<SceneObject> GroupUnlockedState;
  Ref<Text> StatusUnlockedName;
  Ref<Text> StatusUnlockedDesc;
  Ref<Image> StatusUnlockIcon;
  Ref<SceneObject> GroupActivedState;
  Ref<Text> StatusActivedName;
  Ref<Text> StatusActivedDesc;
  Ref<Image> StatusActivededIcon;
  Ref<SceneObject> RoleItemParent;
  Prefab RoleItemPrefab;
  Ref<SceneObject> BtnUse;

 private:
  std::vector<Ref<RoleItem>> cachedItems;
  const WeaponInfo* selectedRoleInfo = nullptr;
  Ref<RoleItem> selectedRoleItem;
  MapCategory playMapCategory{};
};

/// The icon of a weapon, soul or talent by id.
Asset<Sprite> WeaponIcon(int id);

}  // namespace drevomil
