#include "support/platform/PlatformTest.h"

#include "platform/PlatformComponents.h"

namespace drevomil {

void PlatformTest::Configure(EngineOptions& options) {
  ProfileTest::Configure(options);
  RegisterPlatformComponents(options.components);
}

void PlatformTest::OnLaunch() {
  // Before the base launch, which may load the tables and profile, so that code finds these
  // connected.
  standIns.Install();
  PlatformPort.Connect(platformPort);
  ProfileTest::OnLaunch();
}

std::vector<std::string> PlatformTest::TakeEventNames() {
  std::vector<std::string> names;
  for (const auto& event : analytics.events) names.push_back(event.name);
  analytics.events.clear();
  // Forgotten too, though their names are not returned.
  analytics.accountEvents.clear();
  return names;
}

AnalyticsTexts PlatformTest::LastEvent(std::string_view name) const {
  for (auto event = analytics.events.rbegin(); event != analytics.events.rend(); ++event) {
    if (event->name == name) return event->texts;
  }
  ADD_FAILURE() << "no event " << name;
  return {};
}

}  // namespace drevomil
