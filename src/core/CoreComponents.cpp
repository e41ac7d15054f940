#include "core/CoreComponents.h"

#include "core/MainThreadDispatcher.h"
#include "core/scene/RotateHandler.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainThreadDispatcher, RotateHandler>();
}

}  // namespace drevomil
