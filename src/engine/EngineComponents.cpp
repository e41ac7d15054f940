#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"

namespace drevomil {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterAnimationComponents(registry);
  RegisterAudioComponents(registry);
}

}  // namespace drevomil
