/// Makes the components of the developer test scenes known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterDevtoolsComponents(ComponentRegistry& registry);

}  // namespace drevomil
