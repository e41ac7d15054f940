/// The reward popup: one row for each thing the player has just been given, the reward sound a moment
/// after it opens, and a call back to its opener when it closes. The opener has granted the reward
/// already; the popup only shows it.
#pragma once

#include <functional>

#include "data/records/RewardInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;

/// One row of the popup. Only coins set its picture and count; other rewards keep the template's look.
class GroupRewardItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const RewardInfo& reward);

  Ref<Image> ImgIcon;
  Ref<Text> TextCount;
};

class RewardPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Replaces the rows and any close callback not yet called. A gift bag shows a row for each thing
  /// it holds, times the bag's count.
  void Init(RewardInfo reward, bool spawnAnim, std::function<void()> callback);
  void AddOneReward(const RewardInfo& reward);
  void OnClickClose();

  const RewardInfo& Reward() const { return rewardInfo; }

  /// Seconds of real time from opening to the reward sound.
  static constexpr float kSoundDelay = 0.5f;

  Ref<SceneObject> GroupItems;
  Prefab itemPrefab;

 private:
  std::function<void()> onClose;
  RewardInfo rewardInfo;
  bool playSpawnAnim = false;
};

}  // namespace drevomil
