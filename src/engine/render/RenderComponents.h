/// Makes the camera and the renderers known to content.
#pragma once

namespace drevomil {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace drevomil
