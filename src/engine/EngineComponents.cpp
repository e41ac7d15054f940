#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/widgets/Widgets.h"

namespace drevomil {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterAnimationComponents(registry);
  RegisterAudioComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterWidgetComponents(registry);
}

}  // namespace drevomil
