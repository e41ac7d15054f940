/// Makes the profile's components known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterProfileComponents(ComponentRegistry& registry);

}  // namespace drevomil
