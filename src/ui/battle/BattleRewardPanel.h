/// The level-up reward panel: one card per offer; the first pick is free, further picks cost a rewarded
/// video, up to the most the panel allows. It closes by itself once the picks are used up or nothing is
/// left to take, and its close callback lets the battle go on.
#pragma once

#include <functional>
#include <vector>

#include "data/records/RewardInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class BattleRewardItem;
class Button;
class Image;
class Text;
struct WeaponInfo;

/// Hears that a card's reward has been granted.
class IRewardedListener {
 public:
  virtual ~IRewardedListener() = default;
  virtual void OnClickItem(Ref<BattleRewardItem> item) = 0;
};

/// One offer. Its looks: free, needing a video, taken, and unavailable (no free slot for a new weapon or
/// equipment). Taken and unavailable cards ignore presses.
class BattleRewardItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(Ref<IRewardedListener> listener, RewardInfo reward);
  /// The card's button: a free card grants at once, a video card once a video has paid.
  void OnClickItem();
  /// A new weapon or equipment for which the hero has no free slot. Upgrades are always available, and
  /// a card once taken stays taken, even when what it granted has used up the last slot.
  bool IsInvaild() const;
  void ToInvaild();
  /// False, and nothing changes, for a card that is taken or unavailable.
  bool ToVideoReward();
  void ToRewarded();
  /// Grants the offer through the battle driver, shows the card taken and tells the panel.
  void DoClickReward();

  const RewardInfo& Reward() const { return cacheRewardInfo; }

  Ref<Image> ImgIcon;
  Ref<Text> TextName;
  Ref<Text> TextTips;
  Ref<Text> TextLevel;
  Ref<Text> TextSelectTip;
  Ref<SceneObject> newTip;
  Ref<Button> btn;
  Ref<Image> selectTip;
  Ref<SceneObject> groupRewarded;
  Ref<SceneObject> groupUnReward;
  Ref<SceneObject> groupVideo;
  Ref<SceneObject> groupEvo;
  Ref<Image> evoMergeIcon;

 private:
  void ShowProp();
  void ShowWeapon();
  void ShowCoin();
  /// The evolution mark, for a new offer that a held item can later evolve with.
  void ShowPartner(const WeaponInfo& offer);
  /// Grey, or the normal look again.
  void SetButtonGrey(bool grey);
  void ShowGroups(bool rewarded, bool unRewarded, bool video);
  void OnVideoReward();

  RewardInfo cacheRewardInfo;
  bool isRewarded = false;
  bool isTaken = false;
  Ref<IRewardedListener> rewardedListener;
  bool isPlayVideo = false;
};

class BattleRewardPanel : public Component, public IRewardedListener {
 public:
  static void Describe(Schema& schema);

  /// The display has shown the panel and paused the game; `callback` resumes it when the panel closes.
  /// `noWeapons` says that the offers are the pick-ups given when no weapon is left to offer.
  void Init(std::vector<RewardInfo> rewards, bool noWeapons, std::function<void()> callback);
  /// Replaces every card. A gift bag gives a card for each thing it holds, times the bag's count.
  void MakeRewardItems(std::vector<RewardInfo> rewards);
  void AddOneReward(const RewardInfo& reward);

  void OnClickItem(Ref<BattleRewardItem> item) override;
  void OnClickClose();
  /// New offers for a rewarded video; picks already taken still count.
  void OnClickRefresh();
  /// The evolution recipes, over the panel; the game stays paused.
  void OnClickSuperWeaponPanel();

  const std::vector<Ref<BattleRewardItem>>& Items() const { return items; }
  int RewardCount() const { return itemRewardCount; }
  /// Cards that can still be taken, free or by video.
  int RewardMaxCount() const { return itemRewardMaxCount; }
  int MaxPicks() const { return playerBattleRewardMaxCount; }

  /// Seconds of real time from opening to the reward sound.
  static constexpr float kSoundDelay = 0.5f;

  Ref<SceneObject> GroupItems;
  Prefab itemPrefab;
  Ref<Button> btnContinue;
  Ref<Button> btnRefresh;

 private:
  void Validate() const override;
  void OnRefreshReward();

  int itemRewardCount = 0;
  int itemRefreshCount = 0;
  int itemRewardMaxCount = 0;
  int playerBattleRewardMaxCount = 0;
  std::function<void()> onClose;
  std::vector<Ref<BattleRewardItem>> items;
};

}  // namespace drevomil
