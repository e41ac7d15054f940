/*
 * Fills the given registry by passing it on to the widgets' registration.
 */
#include "engine/Engine.h"
#include "engine/widgets/Widgets.h"

namespace drevomil {

void RegisterEngineComponents(ComponentRegistry& registry) { RegisterWidgetComponents(registry); }

}  // namespace drevomil
