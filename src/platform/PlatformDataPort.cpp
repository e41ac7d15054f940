/*
 * Forwards configuration lookups to the advert events and the other two requests to the shell,
 * holding no state between calls.
 */
#include "platform/PlatformDataPort.h"

#include "platform/AdEvents.h"
#include "platform/GameLauncher.h"

namespace drevomil {

std::string PlatformDataPort::GetConfigValue(std::string_view key) { return AdEvents::GetConfigValue(key); }

void PlatformDataPort::OnShellUpdateConfig() { GameLauncher::Instance().OnUpdateConfig(); }

void PlatformDataPort::ConfigureAntiAddiction(const AntiAddictionConfig& config) {
  GameLauncher::Instance().ConfigureAntiAddiction(config);
}

}  // namespace drevomil
