/*
 * Adds the loader and the two advert components to the caller's registry in one call.
 */
#include "platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "platform/AdAdapter.h"
#include "platform/AdEvents.h"
#include "platform/GameLoader.h"

namespace drevomil {

void RegisterPlatformComponents(ComponentRegistry& registry) {
  registry.Add<GameLoader, AdEvents, AdAdapter>();
}

}  // namespace drevomil
