/// The meta-game panels' components known to content: settings, rewards, quests, sign-in, earnings.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterMetaComponents(ComponentRegistry& registry);

}  // namespace drevomil
