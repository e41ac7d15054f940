/// Plays baked vertex frames, on scaled time, on the cut-outs of its object and below. It only notes when a
/// clip began, so a figure that is out of sight costs nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/MeshAnimation.h"
#include "engine/scene/Component.h"

namespace drevomil {

class MeshAnimator : public Component {
 public:
  static void Describe(Schema& schema);

  /// From the clip's start; ends a pause. An unknown clip is logged and changes nothing.
  void Play(std::string_view clip);
  /// Holds the present frame.
  void Pause();
  /// Goes on from where it was paused.
  void RestartAnim();
  bool IsPaused() const { return pausedAt_.has_value(); }
  /// Empty before the first.
  std::string_view CurrentClip() const;
  MeshFrame CurrentFrame() const;

  Asset<MeshAnimation> animation;
  /// Played on waking.
  std::string defaultClip = "idle";
  float speed = 1;

 protected:
  void Awake() override;
  void Validate() const override;

 private:
  const MeshClip* clip_ = nullptr;
  double startedAt_ = 0;
  std::optional<double> pausedAt_;
};

}  // namespace drevomil
