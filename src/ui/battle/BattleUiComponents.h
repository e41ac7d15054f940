/// The battle display's components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterBattleUiComponents(ComponentRegistry& registry);

}  // namespace drevomil
