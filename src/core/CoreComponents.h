/// Makes this tier's components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace drevomil
