#include "platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterPlatformComponents(ComponentRegistry& /*registry*/) {}

}  // namespace drevomil
