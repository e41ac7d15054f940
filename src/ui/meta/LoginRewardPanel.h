/// The sign-in panel: once a calendar day the player may claim the next entry of the sign-in reward list.
/// Its last cell is the highlighted one, and shows tomorrow's entry while one is still to come.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;

/// One day of the sign-in panel.
class LoginRewardItem : public Component {
 public:
  static void Describe(Schema& schema);

  /// An empty `textDay` names the day by its entry.
  void Init(int index, std::function<void()> handler, bool tomorrow, std::string textDay, bool lastDayItem);
  int Index() const { return cacheIndex; }

  Ref<SceneObject> ImgBGNormal;
  Ref<SceneObject> ImgBGReward;
  Ref<SceneObject> ImgBGRewarded;
  Ref<SceneObject> ImgRewarded;
  Ref<Text> TextDay;
  Ref<Image> ImgIcon;
  Ref<Text> TextCount;
  Ref<SceneObject> ImgTitleTomorrow;
  Ref<SceneObject> ImgTitleToday;
  Ref<SceneObject> ImgLight;

 private:
  int cacheIndex = 0;
  std::function<void()> rewardHandler;
};

class LoginRewardPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Whether today's entry can be claimed: none was claimed today, and the list has one left.
  static bool CanClaim();

  void Init();
  void OnClickGet();
  void OnClickClose();
  void DoReward();

  Ref<SceneObject> btnGet;
  std::vector<Ref<LoginRewardItem>> LoginRewardItems;

 private:
  void OnEnable() override;
  void Close();
};

}  // namespace drevomil
