#include "app/Wiring.h"

#include "core/CoreComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"
#include "ui/UiComponents.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterUiComponents(registry);
}

void WireServices() {
  InstallLocalServices();
  WireMenus({});
}

}  // namespace drevomil
