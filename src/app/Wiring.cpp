#include "app/Wiring.h"

#include "battle/tools/BattleToolsComponents.h"
#include "combat/HurtRenderer.h"
#include "core/CoreComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"
#include "ui/UiComponents.h"

namespace drevomil {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterBattleToolsComponents(registry);
  registry.Add<SpriteNumber, NumberRenderer>();
  RegisterUiComponents(registry);
  RegisterDevtoolsComponents(registry);
}

void WireServices() {
  InstallLocalServices();
  WireMenus({});
}

}  // namespace drevomil
