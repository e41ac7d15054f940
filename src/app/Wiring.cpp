#include "app/Wiring.h"

#include "battle/tools/BattleToolsComponents.h"
#include "combat/HurtRenderer.h"
#include "core/CoreComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterBattleToolsComponents(registry);
  registry.Add<SpriteNumber, NumberRenderer>();
  RegisterDevtoolsComponents(registry);
}

void WireServices() { InstallLocalServices(); }

}  // namespace drevomil
