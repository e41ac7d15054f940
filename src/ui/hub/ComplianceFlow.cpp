/*
 * Takes the player through the agreement and the real-name login, and calls the given callback
 * once both are settled. DoComplianceProgress decides whether any of it is needed, starts the
 * services around the agreement box and ends in VerifyUserCode. The boxes are shown by events, so
 * these functions return at once and the flow goes on from the button callbacks. The agreement
 * flag is kept in UserData, while the passed login is remembered for the run alone.
 */
#include "ui/hub/ComplianceFlow.h"

#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "core/MainThreadDispatcher.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/assets/Resources.h"
#include "profile/UserData.h"
#include "ui/hub/MessageBoxModel.h"

namespace drevomil::ComplianceFlow {

namespace {

constexpr std::string_view kAgreementPath = "Datas/agreement";
constexpr std::string_view kTitle = "温馨提示";
constexpr std::string_view kQuitWarning =
    "根据相关规定需要您同意《隐私政策》和《服务协议》，我们才能为您服务。我们会全力保障您的隐私信息安全。"
    "若您仍不同意此隐私及服务协议，我们将无法进入游戏。";

struct FlowState {
  bool isCodeVerified = false;
};
constexpr PerRun<FlowState> flow;

void QuitGame() {
  Log::Info("Quit");
  Application::Quit();
}

// Saved at once, so that the next launch finds the agreement accepted even if this one ends early.
void AcceptAgreement() {
  UserData->IsPrivateAgree = true;
  UserData->SaveUserData();
}

// Calls success directly when the login already passed in this run or the check is switched off;
// otherwise waits for the service's answer.
void VerifyUserCode(std::function<void()> success) {
  if (flow->isCodeVerified || !StaticDatas->IsAntiAddict) {
    success();
    return;
  }
  // The service may answer on a thread of its own, and more than once; the menu hears it once, at home.
  auto once = std::make_shared<std::function<void()>>(std::move(success));
  StartupServices->Login([once] {
    MainThreadDispatcher::AddTask([once] {
      // The shared pointer gives all copies of the answer the same function, so the first one to
      // run empties it for the rest. Testing and emptying both happen in dispatcher tasks, not on
      // the service's thread.
      if (!*once) return;
      flow->isCodeVerified = true;
      const std::function<void()> run = std::move(*once);
      *once = nullptr;
      // Called after the shared function is emptied, so that an answer arriving during the call
      // finds nothing left to run.
      run();
    });
  });
}

}  // namespace

// SuperGame skips everything. Without IsVerifyAlways the flow runs just while LoginTimes is 1:
// with 4, success is called at once and neither PreInitSDK nor InitSDK is reached from here.
void DoComplianceProgress(std::function<void()> success) {
  if (GameDataManager->SuperGame || (!StaticDatas->IsVerifyAlways && UserData->LoginTimes != 1)) {
    success();
    return;
  }
  // The text matters only to a player who has yet to agree; checking it first means no service is
  // started when the box could not be shown.
  if (!UserData->IsPrivateAgree && !Resources::Find<TextAsset>(kAgreementPath)) {
    Application::Abort(fmt::format("the agreement text {} is missing, and the game may not start without it",
                                   kAgreementPath));
    return;
  }
  // PreInitSDK comes before the box, while InitSDK and the login wait in afterAgreement until it
  // has been answered.
  StartupServices->PreInitSDK();
  auto afterAgreement = [success = std::move(success)] {
    StartupServices->InitSDK();
    VerifyUserCode(success);
  };
  if (UserData->IsPrivateAgree) {
    afterAgreement();
  } else {
    StartPrivateAgree(afterAgreement, afterAgreement);
  }
}

void StartPrivateAgree(std::function<void()> success, std::function<void()> close) {
  const Asset<TextAsset> text = Resources::Find<TextAsset>(kAgreementPath);
  if (!text) return;
  MessageBoxModel model;
  model.MessageBoxType = MessageBoxType::LongContent;
  model.Title = kTitle;
  model.Content = text->text;
  model.BtnOKText = "同意";
  model.BtnCancelText = "不同意";
  model.OKCallback = [success] {
    AcceptAgreement();
    success();
  };
  model.CloseCallback = [success, close] {
    if (StaticDatas->IsPrivateQuit) {
      // The warning's way back shows the agreement again with the same two callbacks, so the
      // player can go round as often as they like until they agree or quit.
      PrivateQuitTip([success, close] { StartPrivateAgree(success, close); });
      return;
    }
    AcceptAgreement();
    close();
  };
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, std::move(model));
}

// The roles of the buttons are turned round: the OK button reads "cancel" and returns to the
// agreement through cancelHandler, while the cancel button reads "quit the game" and does so.
void PrivateQuitTip(std::function<void()> cancelHandler) {
  MessageBoxModel model;
  model.Title = kTitle;
  model.Content = kQuitWarning;
  model.BtnOKText = "取消";
  model.BtnCancelText = "退出游戏";
  model.OKCallback = std::move(cancelHandler);
  model.CloseCallback = QuitGame;
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, std::move(model));
}

void OnForceQuit() {
  MessageBoxModel model;
  model.Content = Texts::String_AntiAddictContent();
  // Leaves a single button, so the notice offers no way back into the game.
  model.IsConfirm = true;
  model.OKCallback = QuitGame;
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, std::move(model));
}

}  // namespace drevomil::ComplianceFlow
