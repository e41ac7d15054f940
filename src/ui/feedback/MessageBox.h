/// The two ways any part of the game talks to the player in the menus: the message box, which a sender
/// describes in a `MessageBoxModel` and fires with "EventShowMessageBox", and the tips, short toasts
/// fired with "EventOnShowTipMessage".
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"
#include "ui/hub/MessageBoxModel.h"

namespace drevomil {

class Image;
class Text;

class MessageBox : public Component {
 public:
  static void Describe(Schema& schema);

  /// A second box replaces the first one's contents and callbacks; boxes do not queue.
  void Show(bool show, MessageBoxModel model);
  void OnClickOK();
  void OnClickClose();

  Ref<SceneObject> MessageBoxPanel;
  Ref<Text> TextTitle;
  Ref<Text> TextContent;
  Ref<SceneObject> GroupIcon;
  Ref<Image> ImgIcon;
  Ref<Text> TextIconName;
  Ref<Text> TextOK;
  Ref<Text> TextCancel;
  std::vector<Ref<SceneObject>> btnYesNo;
  Ref<SceneObject> btnConfirm;
  Ref<SceneObject> scrollRect;
  Ref<Text> TextContentLong;

 protected:
  void Awake() override;
  /// Hides the box, then runs the callback.
  void CloseWith(const std::function<void()>& callback);

  std::function<void()> OKCallback;
  std::function<void()> CloseCallback;
};

/// One toast.
class TipMessageItem : public Component {
 public:
  static void Describe(Schema& schema);
  Ref<Text> TextContent;
};

class TipMessageController : public Component {
 public:
  static void Describe(Schema& schema);

  void OnShowTipMessage(std::string content);

  Prefab ItemPrefab;
  Ref<SceneObject> TipRoot;
  /// Seconds that a toast stays.
  static constexpr float kLife = 3;

 private:
  void Awake() override;
};

}  // namespace drevomil
