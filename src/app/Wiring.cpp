#include "app/Wiring.h"

#include "battle/BattleComponents.h"
#include "battle/tools/BattleToolsComponents.h"
#include "core/CoreComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterBattleComponents(registry);
  RegisterBattleToolsComponents(registry);
  RegisterDevtoolsComponents(registry);
}

void WireServices() { InstallLocalServices(); }

}  // namespace drevomil
