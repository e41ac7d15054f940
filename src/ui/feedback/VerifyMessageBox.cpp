/*
 * Extends the message box with an input group, a time limit and a panel that opens the linked
 * agreement texts over the box. It listens to its own event and replaces the base's Show, but
 * closes through the inherited OnClickOK and OnClickClose, so both callbacks live in the base's
 * fields. Start connects the links of the long text to the two agreement handlers. Update counts
 * the time limit while the box is up and then presses a button on the player's behalf.
 */
#include "ui/feedback/VerifyMessageBox.h"

#include "core/EventDispatcher.h"
#include "core/MainThreadDispatcher.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/feedback/HyperlinkText.h"

namespace drevomil {

void VerifyMessageBox::Describe(Schema& schema) {
  MessageBox::Describe(schema);
  schema.Required("GroupInput", &VerifyMessageBox::GroupInput)
      .Required("TextConfirm", &VerifyMessageBox::TextConfirm)
      .Required("TextAgreePanel", &VerifyMessageBox::TextAgreePanel)
      .Required("TextAgree", &VerifyMessageBox::TextAgree)
      .Required("TextAgreeRect", &VerifyMessageBox::TextAgreeRect)
      .Operation("OnCloseTextAgree", &VerifyMessageBox::OnCloseTextAgree);
}

// The base's Awake is not called on purpose of the event: this box answers
// EventShowVerifyMessageBox and stays out of EventShowMessageBox, so the two boxes can be driven
// apart.
void VerifyMessageBox::Awake() {
  EventDispatcher::AddEventListener(Texts::EventShowVerifyMessageBox, this, &VerifyMessageBox::Show);
}

void VerifyMessageBox::Start() {
  Ref<HyperlinkText> links = TextContentLong->GetComponent<HyperlinkText>();
  if (!links) return;
  links->UrlEvents.clear();
  // Keys are matched against the beginning of a link's id, and neither key begins the other, so
  // their order does not matter here.
  links->UrlEvents.emplace_back("private", [this](const std::string& url) { ShowPrivateAgree(url); });
  links->UrlEvents.emplace_back("service", [this](const std::string& url) { ShowServiceAgree(url); });
}

void VerifyMessageBox::Show(bool show, MessageBoxModel model) {
  showElapse = 0;
  TextAgreePanel->SetActive(false);
  MessageBoxPanel->SetActive(show);
  if (!show) return;
  // Sets all four groups at once, so that nothing of the previous box's type stays visible.
  const auto layout = [this](bool icon, bool content, bool scroll, bool input) {
    GroupIcon->SetActive(icon);
    TextContent->Object().SetActive(content);
    scrollRect->SetActive(scroll);
    GroupInput->SetActive(input);
  };
  switch (model.MessageBoxType) {
    case MessageBoxType::Content:
      TextContent->SetText(model.Content);
      layout(false, true, false, false);
      break;
    case MessageBoxType::Icon:
      ImgIcon->overrideSprite = Resources::Find<Sprite>(model.IconPath);
      TextIconName->SetText(model.IconName);
      layout(true, false, false, false);
      break;
    case MessageBoxType::LongContent:
      TextContentLong->SetText(model.Content);
      layout(false, false, true, false);
      break;
    case MessageBoxType::Input:
      layout(false, false, false, true);
      break;
  }
  TextTitle->SetText(model.Title);
  TextOK->SetText(model.BtnOKText);
  TextConfirm->SetText(model.BtnOKText);
  TextCancel->SetText(model.BtnCancelText);
  OKCallback = std::move(model.OKCallback);
  CloseCallback = std::move(model.CloseCallback);
  duration = model.Duration;
  isConfirm = model.IsConfirm;
  btnConfirm->SetActive(isConfirm);
  for (const Ref<SceneObject>& button : btnYesNo) button->SetActive(!isConfirm);
}

// A duration of 0 or less means no limit. With 5, the box closes in the first frame in which the
// summed deltas reach 5; reading a linked text counts too, as only MessageBoxPanel is checked.
void VerifyMessageBox::Update() {
  if (duration <= 0 || !MessageBoxPanel->IsActiveSelf()) return;
  showElapse += Time::Delta();
  if (showElapse < duration) return;
  // The time is up once: the box closes, and its callback runs, a single time.
  duration = -1;
  // Running out of time counts as the confirm button when that is the sole one, and as declining
  // when there was a choice. The limit is already cleared here, because the callback may show a
  // new box with a duration of its own.
  if (isConfirm) {
    OnClickOK();
  } else {
    OnClickClose();
  }
}

void VerifyMessageBox::ShowPrivateAgree(const std::string& /*url*/) { ShowAgreement("Datas/private"); }

void VerifyMessageBox::ShowServiceAgree(const std::string& /*url*/) { ShowAgreement("Datas/service"); }

void VerifyMessageBox::ShowAgreement(std::string_view path) {
  TextAgreePanel->SetActive(true);
  const Asset<TextAsset> text = Resources::Find<TextAsset>(path);
  if (!text) return;
  TextAgree->SetText(text->text);
  // After the next layout, when the new text has its length.
  MainThreadDispatcher::AddTask([rect = TextAgreeRect] {
    // The task runs later, when the scroll view may already have been destroyed.
    if (rect) rect->ScrollToTop();
  });
}

// Closes just the text on top; the box beneath keeps its contents and its running time.
void VerifyMessageBox::OnCloseTextAgree() { TextAgreePanel->SetActive(false); }

}  // namespace drevomil
