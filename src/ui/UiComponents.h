/// The menus' components known to content, and the wiring of what the menus serve to the tiers below.
#pragma once

#include <functional>
#include <string_view>

#include "profile/ProfilePort.h"

namespace drevomil {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

/// The two analytics loggers, which the menus and the profile report to.
struct MenuAnalytics {
  std::function<void(std::string_view, const AnalyticsPairs&)> logEvent;
  std::function<void(std::string_view, const AnalyticsPairs&)> qnLogEvent;
};

/// Installs the profile's port as the menus serve it, and the start-up compliance flow, which needs the
/// platform's `StartupServices`. Call after each launch.
void WireMenus(MenuAnalytics analytics);

}  // namespace drevomil
