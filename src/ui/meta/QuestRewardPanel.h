/// The quest reward popup of the quest panel: a quest's reward slots, and an offer to double them for a
/// rewarded video. Doubling changes only the look; the popup never grants anything. Nothing in the game
/// opens it yet: it answers "EventOpenQuestRewardPanel" through its quest panel.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

class Image;
class Text;

class QuestRewardPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Shows one slot for each reward of the quest, as many as there are slots.
  void Init(int questId);
  void UpdateBtnShowState(bool show);
  void ClearQuestRewardItem();
  void OnClickBtnGet();
  void OnClickBtnDouble();
  void UpdateGroupDouble();
  /// The count-up of a doubled reward in slot `i`, by the game time since the doubling.
  void UpdateDoubleState(int i, const QuestRewardInfo& reward);
  bool IsDoubleReward() const { return isDoubleReward; }

  std::vector<Ref<SceneObject>> QuestRewardItem;
  std::vector<Ref<Text>> TextRewardCount;
  std::vector<Ref<Text>> TextRewardName;
  std::vector<Ref<SceneObject>> ImgWeaponQuality;
  std::vector<Ref<Image>> IngRewardIcon;
  Ref<SceneObject> BtnDouble;
  Ref<SceneObject> BtnNormal;
  Ref<SceneObject> BtnGet;

  /// Seconds of game time before the count-up, and of the count-up.
  static constexpr float rewardAnimTime = 0.5f;
  static constexpr float rewardJumpDuration = 0.2f;

 private:
  void OnVideoReward();

  QuestsStaticData questsStaticData;
  bool isDoubleReward = false;
  bool isShowDouble = false;
  float startTime = 0;
};

}  // namespace drevomil
