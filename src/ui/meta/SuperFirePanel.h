/// The super-fire picker: one entry per special attack of the super-fire table, chosen for the coming
/// battle when the profile's energy covers its price, or after a rewarded video that grants nothing.
/// Nothing in the game opens it and nothing loads its table, so it lists only what has been put into
/// `GameDataManager->SuperFireDataDic`.
#pragma once

#include <optional>
#include <vector>

#include "data/records/MapRecords.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Animation;
class Image;
class SuperFirePanel;
class Text;

/// One super fire: locked below its unlock level, with the video mark while the energy falls short.
class GroupSuperFireItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(int index, const SuperFireData& record, Ref<SuperFirePanel> panel);
  void UpdateState();
  void OnClickSelect();
  /// Selects it when it is unlocked and the energy covers its price. Energy is not taken.
  void TrySelect();
  void UpdateSelected(int selectedIndex);
  void OnUnselect();
  void UpdateCountInfo() {}

  const SuperFireData& Info() const { return cachedData; }
  int Index() const { return cachedIndex; }
  bool IsLocked() const;
  bool IsAffordable() const;

  Ref<SceneObject> Locked;
  Ref<SceneObject> Selected;
  Ref<SceneObject> ADVideo;
  Ref<Image> ImgIcon;
  Ref<Text> TextPrice;
  Ref<Text> TextUnlock;
  Ref<SceneObject> ImgSelected;

 private:
  void Select();
  void OnVideoReward();

  int cachedIndex = 0;
  SuperFireData cachedData;
  Ref<SuperFirePanel> parentPanel;
};

class SuperFirePanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Replaces the entries, in the order of the super-fire kinds, and plays the panel's rise.
  void Init();
  /// The panel's fall, as the battle begins.
  void OnStartBattle();
  void OnSelected(int index, const SuperFireData& record);
  /// Lets the remembered selection go.
  void OnReset();
  /// After a battle: keeps the selection only while it is still unlocked and affordable.
  void OnPlayed();
  void OnUpdateState();
  /// None, with an error in the log, when no entry has that super fire.
  Ref<GroupSuperFireItem> GetSuperFireItem(int id) const;
  void OnClickUse();
  void OnClickVideoGet();
  void DoAddSuperProp() {}

  const std::vector<Ref<GroupSuperFireItem>>& Items() const { return items; }
  const std::optional<SuperFireData>& SelectedData() const { return cachedSelectedData; }
  int SelectedIndex() const { return cachedSelectedIndex; }

  /// The names of the rise and the fall among the clips of the panel's `Animation`, when it has one.
  static constexpr std::string_view kClipUp = "FirePanelUp";
  static constexpr std::string_view kClipDown = "FirePanelDown";

  Ref<SceneObject> Content;
  Prefab itemPrefab;

 private:
  void Awake() override;
  void Validate() const override;
  void PlayClip(std::string_view name);

  std::vector<Ref<GroupSuperFireItem>> items;
  std::optional<SuperFireData> cachedSelectedData;
  int cachedSelectedIndex = -1;
  Ref<Animation> animPlay;
};

}  // namespace drevomil
