/*
 * Records each configuration and login for reading back, and answers through the callback given to
 * Setup. Unless logins are held, the answer arrives before Login returns, so a caller must be
 * ready for it by then. A held login is still recorded, and is answered only by a direct call to
 * Report.
 */
#include "services/LocalAntiAddiction.h"

#include "engine/Log.h"

namespace drevomil {

void LocalAntiAddiction::Configure(const AntiAddictionSettings& config) {
  configurations_.push_back(config);
  Log::Info(
      "anti-addiction: real name {}, payment limit {}, online limit {}, service check {}, code check {}, "
      "switch account {}, real-name duration {}, server check {}",
      config.useRealNameCheck, config.usePaymentLimit, config.useOnlineTimeLimit,
      config.useServiceVerification, config.useCodeVerification, config.showSwitchAccount,
      config.realNameDuration, config.useServerVerification);
}

void LocalAntiAddiction::Login(const std::string& userId, int) {
  logins_.push_back(userId);
  if (!holdLogins_) Report(AntiAddictionCodes::kLoginSucceeded, "the local service admits every player");
}

void LocalAntiAddiction::Report(int resultCode, const std::string& message) {
  // Calling an empty std::function would throw. A code reported before Setup is dropped, not kept
  // for later.
  if (!callback_) {
    Log::Warning("anti-addiction: no one is set up to hear code {}", resultCode);
    return;
  }
  callback_(resultCode, message);
}

}  // namespace drevomil
