/// Makes the platform layer's components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace drevomil
