/*
 * Runs a two-step rating prompt and records in the user data when it has been shown enough or
 * accepted. Init counts the showing, the buttons move currentState on or close the panel through
 * an event, and each step is logged with the number of the showing.
 */
#include "ui/feedback/CommentPanel.h"

#include "core/EventDispatcher.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "services/HostApplication.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void CommentPanel::Describe(Schema& schema) {
  schema.Required("GroupOne", &CommentPanel::GroupOne)
      .Required("GroupTwo", &CommentPanel::GroupTwo)
      .Operation("Init", &CommentPanel::Init)
      .Operation("OnClickNo", &CommentPanel::OnClickNo)
      .Operation("OnClickToTwo", &CommentPanel::OnClickToTwo)
      .Operation("OnClickToComment", &CommentPanel::OnClickToComment)
      .Operation("OnClickClose", &CommentPanel::OnClickClose);
}

void CommentPanel::Log(std::string_view name) const {
  // The count is joined to the name, so the third showing logs names ending in "3". Without a
  // profile port nothing is logged.
  if (ProfilePort.IsWired()) {
    ProfilePort->LogEvent(std::string(name) + std::to_string(UserData->NewRatePanelShowTimes), {});
  }
}

void CommentPanel::Init() {
  currentState = CommentPanelState::One;
  // Counted before the limit is tested and the event logged: with RateMaxTimes 3, the third
  // showing itself sets the flag.
  UserData->NewRatePanelShowTimes += 1;
  if (UserData->NewRatePanelShowTimes >= StaticDatas->RateMaxTimes) UserData->IsNewRateShown = true;
  Log("EventShowCommentPanel");
}

void CommentPanel::OnClickNo() {
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
  GameMenu::PlayTapSound();
  Log("EventCommentNo");
}

void CommentPanel::OnClickToTwo() {
  GroupOne->SetActive(false);
  GroupTwo->SetActive(true);
  currentState = CommentPanelState::Two;
  Log("EventCommentYesStepOne");
}

void CommentPanel::OnClickToComment() {
  // Set on the tap, whether or not a host is wired to open the link.
  UserData->IsNewRateShown = true;
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
  GameMenu::PlayTapSound();
  Log("EventCommentYesStepTwo");
  if (HostApplication.IsWired()) HostApplication->OpenLink(kStoreLink);
}

void CommentPanel::OnClickClose() {
  if (currentState == CommentPanelState::One) {
    // Closing follows the step on display: a refusal in the first, the same path as the comment
    // button in the second.
    OnClickNo();
  } else {
    OnClickToComment();
  }
}

}  // namespace drevomil
