/// The main screen: its buttons open the other panels and start the road into a battle. The hub sets its
/// "new" markers and its challenge button.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Button;
class Material;
class Text;

class MainUI : public Component {
 public:
  static void Describe(Schema& schema);

  /// The level label and the sandbox lock.
  void RefreshMainUI();
  /// Greys and locks the challenge button, or frees it.
  void SetChallengeState(bool interactable, const Asset<Material>& material);

  void OnClickBtnSetting();
  void OnClickTalent();
  void OnClickAchievement();
  void OnClickRole();
  void OnClickRoleWithTraning();
  /// The age-rating notice.
  void OnClickAgeShow();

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
};

}  // namespace drevomil
