#include "app/Wiring.h"

#include "core/CoreComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
}

void WireServices() { InstallLocalServices(); }

}  // namespace drevomil
