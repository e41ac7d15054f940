/// The main screen: its buttons open the other panels and start the road into a battle. The hub sets its
/// "new" markers and its challenge button.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Button;
class CenterOnChild;
class MapItem;
class Material;
class Text;

class MainUI : public Component {
 public:
  static void Describe(Schema& schema);

  /// The level label and the sandbox lock.
  void RefreshMainUI();
  /// Greys and locks the challenge button, or frees it.
  void SetChallengeState(bool interactable);

  /// The map scroll's drag callbacks: the start button shows only under the chosen map.
  void OnScrollViewBeginDrag();
  void OnScrollViewEndDrag(int index);

  void OnClickBtnSetting();
  /// The weapon catalogue.
  void OnClickBtnTroop();
  /// The sign-in panel, through the hub.
  void OnClickBtnSignIn();
  void OnClickTalent();
  void OnClickAchievement();
  void OnClickRole();
  void OnClickRoleWithTraning();
  /// The age-rating notice.
  void OnClickAgeShow();

  /// The map scroll and its cards; the sandbox mode will fill them.
  Ref<CenterOnChild> MapScrollView;
  std::vector<Ref<MapItem>> mapItems;
  Ref<SceneObject> GroupPassed;
  Ref<SceneObject> GroupLock;
  Ref<Text> TextLevel;
  Ref<SceneObject> BtnStartGame;
  Ref<SceneObject> BtnTalent;
  Ref<SceneObject> GroupSandBoxLock;
  Ref<Text> TextSandBoxLevel;
  Ref<SceneObject> playNewTip;
  Ref<SceneObject> questNewTip;
  Ref<SceneObject> weaponNewTip;
  Ref<SceneObject> challengeNewTip;
  Ref<Button> challengeBtn;
  Ref<SceneObject> challengeLock;
  Ref<Text> textChallengeTip;

 private:
  void Awake() override;
};

}  // namespace drevomil
