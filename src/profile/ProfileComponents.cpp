/*
 * Adds the earnings handler and the two guide components to the caller's registry in one call.
 */
#include "profile/ProfileComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "profile/components/EarningHandler.h"
#include "profile/components/Guide.h"
#include "profile/components/GuidePanel.h"

namespace drevomil {

void RegisterProfileComponents(ComponentRegistry& registry) {
  registry.Add<EarningHandler, Guide, GuidePanel>();
}

}  // namespace drevomil
