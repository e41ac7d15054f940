/// The desktop game's stand-in for the age and identity checks. It verifies no one: every login is
/// admitted at once. It keeps what it was told, so that a test can read it back and speak for the service.
#pragma once

#include <optional>
#include <vector>

#include "services/AntiAddiction.h"

namespace drevomil {

class LocalAntiAddiction : public IAntiAddiction {
 public:
  void Setup(AntiAddictionCallback callback) override { callback_ = std::move(callback); }
  void Configure(const AntiAddictionSettings& config) override;
  void Login(const std::string& userId, int userType) override;
  void Stop() override { running_ = false; }
  void Resume() override { running_ = true; }

  /// Answers logins from now on with nothing, until `Report` speaks.
  void HoldLogins() { holdLogins_ = true; }
  /// Calls back as the service would.
  void Report(int resultCode, const std::string& message);

  const std::vector<AntiAddictionSettings>& Configurations() const { return configurations_; }
  const std::vector<std::string>& Logins() const { return logins_; }
  bool IsRunning() const { return running_; }

 private:
  AntiAddictionCallback callback_;
  std::vector<AntiAddictionSettings> configurations_;
  std::vector<std::string> logins_;
  bool running_ = true;
  bool holdLogins_ = false;
};

}  // namespace drevomil
