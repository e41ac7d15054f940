/// The battle's sound channels: a shot, a hit or a death takes the first idle one, and is dropped when all
/// are busy, so that battle sounds never make objects.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace drevomil {

/// A clip to play on a channel, known by its path where it was loaded by one.
struct SoundFX {
  std::string clipName;
  Asset<AudioClip> clip;

  /// Loads `clip` from `clipName`, when that is set.
  void Initialize();
  /// On the manager, when there is one.
  void Play() const;
};

class SoundFxManager : public Component {
 public:
  /// What every manager of the run follows.
  struct Settings {
    bool IsFxOn = true;
    float FxVolume = 1;
    int ChannelCount = 8;
    /// Where sounds are heard from, on the ground: x and z.
    Vector2 soundCentre{0};
  };
  static Settings& Static();
  /// The one made last; null without one.
  static Ref<SoundFxManager> Instance();

  /// The battle's way to play a sound. None while the profile's sound-effects switch is off; otherwise the
  /// sound, whether or not a channel was free for it.
  static std::optional<SoundFX> PlaySound(Asset<AudioClip> clip);
  /// The channel that plays it, or null: without a clip, or a manager, or a free channel.
  static Ref<AudioSource> PlaySound(const SoundFX& sound);
  /// By resource path; a ".wav" at its end is allowed. Skipped while the battle's sounds are switched off.
  static Ref<AudioSource> PlaySound(std::string_view name);
  static Ref<AudioSource> PlayRandomSound(const std::vector<SoundFX>& sounds);
  static Ref<AudioSource> DoPlaySound(Ref<AudioSource> channel, const SoundFX& sound);
  /// Stops the first channel that plays the sound's clip; false when none does.
  static bool StopSound(const SoundFX& sound);
  static Asset<AudioClip> GetSoundClip(std::string_view clipName);
  static std::vector<SoundFX> SetupSoundArray(const std::vector<Asset<AudioClip>>& clips);
  /// 1 near the centre, falling to 0 at 20 units along the ground.
  static float GetSoundDistanceMultiplier(const Vector3& origin);
  static void ClearCache();

  std::vector<Ref<AudioSource>> channels;
  std::map<std::string, SoundFX, std::less<>> CacheSoundFxs;

 private:
  void Awake() override;
};

}  // namespace drevomil
