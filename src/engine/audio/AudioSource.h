/// Plays one clip at a time. Its progress follows the engine's real-time clock, so it is the same with and
/// without a sound device, and at any time scale.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// Where placed sounds are heard from. The one enabled last counts; without one no sound is placed.
class AudioListener final : public Component {
 private:
  void OnEnable() override;
};

class AudioSource final : public Component {
 public:
  static void Describe(Schema& schema);

  /// Starts `clip` from its beginning. Does nothing without a clip, or while disabled.
  void Play();
  /// Disabling stops it too.
  void Stop();
  void Pause();
  /// Goes on after `Pause`.
  void Resume();
  /// False while paused by `Pause`.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  /// Seconds into the clip that is playing.
  float PlaybackTime() const { return position_; }

  /// These two are read by `Play`.
  Asset<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  /// 0..1. A change to this or the following is heard from the end of the frame.
  float volume = 1;
  /// From 0, the same everywhere, to 1, wholly placed at the object.
  float spatialBlend = 0;
  /// A placed sound is at full volume within this distance, and half as loud at twice that.
  float minDistance = 1;

 private:
  friend class Mixer;
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  State state_ = State::Stopped;
  /// What `Play` read.
  Asset<AudioClip> playing_;
  bool looping_ = false;
  float position_ = 0;
  /// The device's channel, if it has one.
  int channel_ = -1;
};

}  // namespace drevomil
