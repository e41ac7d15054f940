/*
 * Adds the core components to the registry it is given, the audio ones in a call of their own.
 */
#include "core/CoreComponents.h"

#include "core/MainThreadDispatcher.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundFxManager.h"
#include "core/scene/RotateHandler.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainThreadDispatcher, RotateHandler>();
  registry.Add<AudioController, SoundFxManager, AudioManager>();
}

}  // namespace drevomil
