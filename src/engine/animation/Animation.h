/// Plays one of its named clips at a time on its object.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Event.h"

namespace drevomil {

class Animation final : public ClipPlayer {
 public:
  struct NamedClip {
    std::string name;
    Asset<AnimationClip> clip;

    static void Describe(Schema& schema);
  };

  static void Describe(Schema& schema);

  /// Plays the first clip, which is the default one.
  void Play();
  /// Starts the clip and takes its first pose at once; a clip that is playing just goes on. An unknown name
  /// is an error.
  void Play(std::string_view name);
  bool HasClip(std::string_view name) const {
    return std::ranges::find(clips, name, &NamedClip::name) != clips.end();
  }
  /// Leaves the pose as it is. Disabling stops it too.
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }
  /// Moves the playing clip to that time and takes its pose at once.
  void SampleAt(float seconds);

  std::vector<NamedClip> clips;
  bool playOnEnable = false;
  /// A clip that does not loop has reached its end.
  Event<> onFinished;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Validate() const override;
  void Advance(float seconds) override;

  Asset<AnimationClip> playing_;
  float time_ = 0;
};

}  // namespace drevomil
