/// Makes the scene tools of the battle tier known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterBattleToolsComponents(ComponentRegistry& registry);

}  // namespace drevomil
