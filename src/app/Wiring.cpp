#include "app/Wiring.h"

#include "battle/BattleComponents.h"
#include "battle/tools/BattleToolsComponents.h"
#include "core/CoreComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "platform/PlatformComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"
#include "ui/UiComponents.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterBattleComponents(registry);
  RegisterBattleToolsComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterUiComponents(registry);
  RegisterDevtoolsComponents(registry);
}

void WireServices() {
  InstallLocalServices();
  WireMenus({});
}

}  // namespace drevomil
