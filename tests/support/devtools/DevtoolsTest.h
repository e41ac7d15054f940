/// The fixture for the developer scenes: their components and the battle tier's scene tools are known.
#pragma once

#include "battle/tools/BattleToolsComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

class DevtoolsTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override {
    RegisterBattleToolsComponents(options.components);
    RegisterDevtoolsComponents(options.components);
  }
};

}  // namespace drevomil
