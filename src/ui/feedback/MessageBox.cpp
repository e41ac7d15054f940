/*
 * Shows the menu's message box and its toasts, both opened by events rather than by direct calls.
 * Show fills the widgets from a model and keeps its two callbacks; a button then goes through
 * CloseWith, which hides the panel and runs the matching one. The toasts share no state with the
 * box: a request builds its own object from a prefab, which is destroyed after kLife seconds. The
 * listeners are added in Awake, so an event fired before it finds nobody here.
 */
#include "ui/feedback/MessageBox.h"

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void MessageBox::Describe(Schema& schema) {
  schema.Required("MessageBoxPanel", &MessageBox::MessageBoxPanel)
      .Required("TextTitle", &MessageBox::TextTitle)
      .Required("TextContent", &MessageBox::TextContent)
      .Required("GroupIcon", &MessageBox::GroupIcon)
      .Required("ImgIcon", &MessageBox::ImgIcon)
      .Required("TextIconName", &MessageBox::TextIconName)
      .Required("TextOK", &MessageBox::TextOK)
      .Required("TextCancel", &MessageBox::TextCancel)
      .Required("btnYesNo", &MessageBox::btnYesNo)
      .Required("btnConfirm", &MessageBox::btnConfirm)
      .Required("scrollRect", &MessageBox::scrollRect)
      .Required("TextContentLong", &MessageBox::TextContentLong)
      .Operation("OnClickOK", &MessageBox::OnClickOK)
      .Operation("OnClickClose", &MessageBox::OnClickClose);
}

void MessageBox::Awake() {
  EventDispatcher::AddEventListener(Texts::EventShowMessageBox, this, &MessageBox::Show);
}

void MessageBox::Show(bool show, MessageBoxModel model) {
  MessageBoxPanel->SetActive(show);
  // Hiding by event runs neither callback and leaves the stored ones in place; the sender gets an
  // answer only through a button.
  if (!show) return;
  switch (model.MessageBoxType) {
    case MessageBoxType::Content:
      GroupIcon->SetActive(false);
      TextContent->SetText(model.Content);
      TextContent->Object().SetActive(true);
      scrollRect->SetActive(false);
      break;
    // The icon and its name stand in for the text: model.Content is not read for this type.
    case MessageBoxType::Icon:
      ImgIcon->overrideSprite = Resources::Find<Sprite>(model.IconPath);
      TextIconName->SetText(model.IconName);
      GroupIcon->SetActive(true);
      TextContent->Object().SetActive(false);
      scrollRect->SetActive(false);
      break;
    case MessageBoxType::LongContent:
      GroupIcon->SetActive(false);
      scrollRect->SetActive(true);
      TextContentLong->SetText(model.Content);
      TextContent->Object().SetActive(false);
      break;
    case MessageBoxType::Input:
      break;
  }
  TextTitle->SetText(model.Title);
  TextOK->SetText(model.BtnOKText);
  TextCancel->SetText(model.BtnCancelText);
  OKCallback = std::move(model.OKCallback);
  CloseCallback = std::move(model.CloseCallback);
  // The yes/no buttons and the single confirm button exclude each other: with IsConfirm true
  // btnConfirm is shown alone, with false only the btnYesNo group is.
  for (const Ref<SceneObject>& button : btnYesNo) button->SetActive(!model.IsConfirm);
  btnConfirm->SetActive(model.IsConfirm);
}

void MessageBox::CloseWith(const std::function<void()>& callback) {
  GameMenu::PlaySound(Texts::SoundPathBtnMenuClose);
  // The panel goes before the callback runs. The other way round, a box opened by the callback
  // would be hidden again at once.
  MessageBoxPanel->SetActive(false);
  // The callback may show the next box, which replaces the callbacks kept here.
  const std::function<void()> run = callback;
  // A sender may leave a callback empty; the button then just closes the box.
  if (run) run();
}

void MessageBox::OnClickOK() { CloseWith(OKCallback); }

void MessageBox::OnClickClose() { CloseWith(CloseCallback); }

void TipMessageItem::Describe(Schema& schema) {
  schema.Required("TextContent", &TipMessageItem::TextContent);
}

void TipMessageController::Describe(Schema& schema) {
  schema.Required("ItemPrefab", &TipMessageController::ItemPrefab)
      .Required("TipRoot", &TipMessageController::TipRoot);
}

void TipMessageController::Awake() {
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage, this,
                                    &TipMessageController::OnShowTipMessage);
}

// Makes a new toast for each request, with its own timer, so two tips sent one second apart
// overlap and go one second apart.
void TipMessageController::OnShowTipMessage(std::string content) {
  Ref<SceneObject> tip = Instantiate(ItemPrefab, TipRoot);
  // The transform is set relative to TipRoot, so a toast starts at the root's origin whatever
  // position the prefab was saved with.
  tip->SetLocalPosition(Vector3(0));
  tip->SetLocalRotation(Quaternion(1, 0, 0, 0));
  tip->SetLocalScale(Vector3(1));
  tip->GetComponent<TipMessageItem>()->TextContent->SetText(std::move(content));
  // Toasts count real time: a paused game would otherwise keep them up for good.
  Tween::Sequence(tip).AppendInterval(kLife).AppendCallback([tip] { Destroy(tip); }).InRealTime();
}

}  // namespace drevomil
