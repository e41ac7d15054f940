/// The game data's port as the running game serves it: the profile's part, the host application's
/// remote configuration, the shell's part in a configuration update and the anti-addiction service.
#pragma once

#include "profile/ProfileDataPort.h"

namespace drevomil {

class PlatformDataPort : public ProfileDataPort {
 public:
  std::string GetConfigValue(std::string_view key) override;
  void OnShellUpdateConfig() override;
  void ConfigureAntiAddiction(const AntiAddictionConfig& config) override;
};

}  // namespace drevomil
