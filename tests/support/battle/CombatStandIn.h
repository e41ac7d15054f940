/// Makes the weapon component known to content while the weapons half is not linked yet.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterCombatStandIns(ComponentRegistry& registry);

}  // namespace drevomil
