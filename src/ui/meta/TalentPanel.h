/// The talents panel: each talent's level as a row of stars, one level more for coins or for a rewarded
/// video, and a reset for a video that refunds the coins booked for all talents.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Button;
class Image;
class TalentPanel;
class Text;
struct WeaponInfo;

/// One talent's card. It keeps the id, since a reset reloads the records.
class TalentItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const WeaponInfo& info, Ref<TalentPanel> parent);
  void UpdateUI();
  void OnSelectedTalent(int id);
  void OnClickSelect();
  int Id() const { return talentId; }

  Ref<SceneObject> BgSelected;
  Ref<SceneObject> FgSelected;
  Ref<Image> ImgIcon;
  Ref<SceneObject> MaxLevelTip;
  /// Each star's first child shows that it is earned.
  Ref<SceneObject> Stars;
  Ref<Text> textName;
  Prefab StarTemplate;

 private:
  int talentId = 0;
  Ref<TalentPanel> parentPanel;
};

class TalentPanel : public Component {
 public:
  static void Describe(Schema& schema);

  void Init();
  void OnSelecteTalent(int id, Ref<TalentItem> item);
  void UpdateUpgradeBtn();
  void UpdateUI();
  void RefreshTalents();
  void UpgradeTalent();
  void OnClickClose();
  void OnClickUpgrade();
  void OnClickResetTalents();

  /// None when the table lists no talent.
  const WeaponInfo* SelectedTalentInfo() const;
  const std::vector<Ref<TalentItem>>& Items() const { return cachedItems; }

  Ref<SceneObject> GroupLockedState;
  Ref<SceneObject> GroupUnlockedState;
  Ref<Text> StatusUnlockedName;
  Ref<Text> StatusUnlockedDesc;
  Ref<Text> StatusUnlockedCost;
  Ref<Image> StatusUnlockIcon;
  Ref<SceneObject> TalentItemParent;
  Prefab TalentItemPrefab;
  Ref<SceneObject> UpgradeBtn;
  Ref<SceneObject> UpgradeByVideoBtn;
  Ref<Button> RefreshBtn;

 private:
  void BuildCards();
  int Price() const;

  std::vector<Ref<TalentItem>> cachedItems;
  int selectedId = 0;
  Ref<TalentItem> selectedItem;
};

}  // namespace drevomil
