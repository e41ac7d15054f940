#include "engine/Engine.h"
#include "engine/render/RenderComponents.h"

namespace drevomil {

void RegisterEngineComponents(ComponentRegistry& registry) { RegisterRenderComponents(registry); }

}  // namespace drevomil
