/// What a sender asks of a message box: fired with "EventShowMessageBox", or with
/// "EventShowVerifyMessageBox" for the start-up flow's box.
#pragma once

#include <functional>
#include <string>

#include "data/InterfaceTexts.h"

namespace drevomil {

enum class MessageBoxType { Content = 0, Icon = 1, LongContent = 2, Input = 3 };

struct MessageBoxModel {
  drevomil::MessageBoxType MessageBoxType = drevomil::MessageBoxType::Content;
  std::string Title{Texts::String_Tips()};
  std::string Content;
  std::string IconPath;
  std::string IconName;
  std::string BtnOKText{Texts::String_OK()};
  std::string BtnCancelText{Texts::String_Cancel()};
  std::function<void()> OKCallback;
  std::function<void()> CloseCallback;
  /// One confirm button in place of the yes and no pair.
  bool IsConfirm = false;
  /// Seconds after which the verification box closes itself; below 0 never. The plain box ignores it.
  float Duration = -1;
};

}  // namespace drevomil
