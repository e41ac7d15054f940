/// Interface sounds played by resource path, and the one background tune. Lives for the whole run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace drevomil {

class AudioController : public Component {
 public:
  /// Plays of one path that may wait or sound at once; more are dropped, so taps and coin bursts cannot
  /// pile up sources.
  static constexpr int kMaxPendingPlays = 20;

  /// The first controller of the run; null before there is one.
  static Ref<AudioController> Instance();
  /// The clip at that resource path, or null when there is none or it does not load.
  static Asset<AudioClip> GetAudioClip(std::string_view name);

  /// Plays the clip at that path `times` times, at least once, one after another. Nothing happens while
  /// the profile's sound-effects switch is off.
  void SoundPlay(std::string_view audioname, float volume = 1, int times = 1);

  /// Replaces the tune by the clip at that path, looping at `volume`. An empty name, or a path that does not
  /// load, leaves no tune playing.
  void BGMPlay(std::string_view bgmname, float volume);
  /// These three do nothing without a tune.
  void BGMSetVolume(float volume);
  void BGMPause();
  void BGMReplay();
  void BGMStop();
  /// Replaces the tune by `clip`, on a child of that name.
  void PlayOnceBGMAudioClip(Asset<AudioClip> clip, float volume, std::string name = "BGMSound");

  /// The plays of each path that wait or sound; a path without any is left out.
  std::map<std::string, int, std::less<>> AudioDictionary;
  Ref<AudioSource> BGMAudioSource;

 private:
  void Awake() override;
  Ref<AudioSource> MakeSource(std::string name, Asset<AudioClip> clip, float volume, bool loop);
  Routine PlayAfter(Asset<AudioClip> clip, float volume, float delay);
  Routine ReleaseAfter(std::string path, float delay);
  Routine DestroyAfter(Ref<SceneObject> object, float delay);
};

}  // namespace drevomil
