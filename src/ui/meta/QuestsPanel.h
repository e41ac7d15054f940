/// The quest panel: the player's achievements as pooled rows, new and finished ones first, the chosen
/// one's description and rewards below, and a claim button on each finished row. The quests, their states
/// and what a claim grants belong to the quest manager.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

class Image;
class QuestRewardPanel;
class Text;

/// One quest's row. Its own button selects it; `BtnGet` claims.
class QuestsItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const QuestsDynamicInfo& info, int index, Ref<SceneObject> content);
  void OnSelected();
  void OnUnselected();
  /// Shows the quest again when the manager reports that it changed.
  void UpdateItem(int id);
  void OnClickGet();

  const QuestsDynamicInfo& Info() const { return CurrentInfo; }

  Ref<SceneObject> BGUnselected;
  Ref<SceneObject> BGSelected;
  Ref<SceneObject> FgSelected;
  Ref<SceneObject> GroupCompleted;
  Ref<SceneObject> GroupUncompleted;
  Ref<Text> TextCompletedDesc;
  Ref<Text> TextUncompletedDesc;
  Ref<Image> ImageIcon;
  Ref<SceneObject> BtnGet;
  Ref<SceneObject> TipRewarded;
  Ref<SceneObject> newTip;

 private:
  void Awake() override;

  QuestsDynamicInfo CurrentInfo;
  int curIndex = 0;
  Ref<SceneObject> parent;
  bool isExchange = false;
};

class QuestsPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Builds the rows and scrolls back to the top.
  void Init();
  void InitNormal();
  void OnSelectedItem(int index);
  /// Drops the rows and every new mark.
  void Release();
  void OnClickClose();
  void OpenQuestRewardPanel(int id);
  void CloseQuestRewardPanel();

  const std::vector<Ref<QuestsItem>>& Items() const { return items; }
  int SelectedIndex() const { return selectedIndex; }

  Ref<SceneObject> Content;
  Prefab ItemPrefab;
  Ref<QuestRewardPanel> questRewardPanel;
  Ref<Text> TextProgress;
  Ref<SceneObject> GroupStatusUncompleted;
  Ref<Text> StatusUncompletedDesc;
  Ref<Text> StatusUncompletedUnlockDesc;
  Ref<Image> StatusLockedIcon;
  Ref<SceneObject> GroupStatusCompleted;
  Ref<Text> StatusCompletedDesc;
  Ref<Text> StatusCompletedUnlockDesc;
  Ref<Image> StatusUnlockIcon;

 private:
  void Awake() override;
  void OnEnable() override;
  void DespawnRows();

  std::vector<QuestsDynamicInfo> normalFinished;
  std::vector<QuestsDynamicInfo> normalUnfinished;
  std::vector<QuestsDynamicInfo> normalRewarded;
  int selectedIndex = -1;
  std::vector<Ref<QuestsItem>> items;
};

}  // namespace drevomil
