/// What the game does before the main menu may be used: the privacy agreement, accepted once, and at
/// every launch the login with the real-name and play-time service. It also starts the outside services
/// in their order.
#pragma once

#include <functional>

#include "engine/Port.h"

namespace drevomil {

/// The platform's half of start-up.
class IStartupServices {
 public:
  virtual ~IStartupServices() = default;
  /// Notification channels and both analytics services.
  virtual void PreInitSDK() = 0;
  /// The adverts and the real-name service; at most once a run.
  virtual void InitSDK() = 0;
  /// Logs the player in with the real-name service. `done` runs once the service has let them in, on
  /// whichever thread that answer comes; a second request while one runs or after it succeeded starts
  /// no second login, but is answered all the same.
  virtual void Login(std::function<void()> done) = 0;
};

inline constexpr Port<IStartupServices> StartupServices;

namespace ComplianceFlow {

/// The hub's start-up flow: runs `success` on the main thread once the player may play. Without the
/// agreement's text the game cannot ask for it, and stops at once.
void DoComplianceProgress(std::function<void()> success);
/// Shows the agreement; declining leads to the warning that the game cannot go on without it.
void StartPrivateAgree(std::function<void()> success, std::function<void()> close);
void PrivateQuitTip(std::function<void()> cancelHandler);
/// Shows the forced-logout notice, and ends the game when it is confirmed.
void OnForceQuit();

}  // namespace ComplianceFlow

}  // namespace drevomil
