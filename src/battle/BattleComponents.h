/// Makes this tier's battle components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace drevomil
