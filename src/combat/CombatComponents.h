/// Makes the weapons, bullets, controls and camera components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterCombatComponents(ComponentRegistry& registry);

}  // namespace drevomil
