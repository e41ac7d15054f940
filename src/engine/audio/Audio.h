/// The run's sound output as a whole. Without a device all of it works the same, silently.
#pragma once

namespace drevomil {

class ComponentRegistry;

namespace Audio {

/// Opens the sound device for the rest of the run. False, with a warning in the log, when there is none.
bool OpenDevice();
/// Holds every source where it is, also those that start meanwhile.
void SetPaused(bool paused);
bool IsPaused();
/// 0..1, on top of each source's own.
void SetVolume(float volume);
float Volume();

}  // namespace Audio

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace drevomil
