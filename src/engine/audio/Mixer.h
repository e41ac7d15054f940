/// Keeps the sources' clocks, and hands what they play to the sound device when there is one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/audio/AudioSource.h"

struct Mix_Chunk;

namespace drevomil {

/// How loud a placed sound is, and where it is heard: -1 left, 1 right.
struct Placement {
  float gain = 1;
  float pan = 0;
};

/// Where the listener is: its position and its right side.
Placement PlaceSound(const Vector3& listener, const Vector3& right, const Vector3& source, float spatialBlend,
                     float minDistance);

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;

  bool OpenDevice();
  bool HasDevice() const { return deviceOpen_; }
  void Start(AudioSource& source);
  void Halt(AudioSource& source);

  Ref<AudioListener> listener;
  bool paused = false;
  float volume = 1;

 private:
  /// At the start of a frame, by the real time that has passed since the one before.
  void Advance();
  /// At the end of a frame.
  void Synchronise();
  void SynchroniseChannel(AudioSource& source, bool holding);
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  bool IsHolding() const;

  std::vector<Ref<AudioSource>> sources_;
  /// Who plays on each device channel. A channel that the device has finished early may have gone to
  /// another source meanwhile, and must not be halted for the first.
  std::vector<Ref<AudioSource>> owners_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  bool deviceOpen_ = false;
};

inline constexpr PerRun<Mixer> mixer;

}  // namespace drevomil
