/*
 * Connects the audio components and the `Audio` functions to the run's mixer. A source keeps its
 * own state, but starting and stopping go through the mixer, which also moves its position on.
 * Pausing only changes the state, which the mixer reads each frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace drevomil {

// Nothing resets this on disabling; the mixer asks whether the listener is still active before
// using it.
void AudioListener::OnEnable() { mixer->listener = this; }

void AudioSource::Describe(Schema& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (clip && IsActiveAndEnabled()) mixer->Start(*this);
}

void AudioSource::Stop() {
  if (state_ != State::Stopped) mixer->Halt(*this);
}

void AudioSource::Pause() {
  // Only a playing source can be paused, so `Resume` cannot start one that was stopped.
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

namespace Audio {

bool OpenDevice() { return mixer->OpenDevice(); }
void SetPaused(bool paused) { mixer->paused = paused; }
// Without a mixer, this and `Volume` answer with the defaults: not paused, at full volume.
bool IsPaused() { return mixer.Exists() && mixer->paused; }
void SetVolume(float volume) { mixer->volume = Clamp01(volume); }
float Volume() { return mixer.Exists() ? mixer->volume : 1; }

}  // namespace Audio

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Add<AudioListener, AudioSource>(); }

}  // namespace drevomil
