/// Placed sounds from a reusable set of sources under the lasting object "Audio Root". The battle only uses
/// its clean-up, when it is left.
#pragma once

#include "engine/audio/AudioSource.h"

namespace drevomil {

class AudioManager : public Component {
 public:
  /// A source of the set is heard at full volume within this distance.
  static constexpr float kMinDistance = 10;

  /// Null without a manager; then the operations below do nothing.
  static Ref<AudioManager> Instance();
  static Ref<SceneObject> AudioRoot();
  /// Plays the clip once at that place, on a source that goes back to the set when it ends.
  static void PlayClipAtPoint(Asset<AudioClip> clip, const Vector3& position, float volume);
  /// An idle source, or a new wholly placed one.
  static Ref<AudioSource> GetAudioSource();
  /// Forgets the sources that play now, and destroys the idle ones.
  static void CleanupAudioSources();
  /// The idle sources.
  static int Count();

 private:
  void Awake() override;
  Routine Recycle(Ref<AudioSource> source, float seconds);
};

}  // namespace drevomil
