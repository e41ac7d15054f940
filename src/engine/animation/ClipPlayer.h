/// What `Animation` and `Animator` share: a place in the frame's animation pass, and a clock.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

class ComponentRegistry;
struct AnimationClip;

/// Frames that add up to a clip's length must not miss its end by a rounding error.
inline constexpr float kClipSlackSeconds = 1e-5f;

class ClipPlayer : public Component {
 public:
  static void Describe(Schema& schema);

  /// Goes on while the time scale is 0.
  bool realTime = false;
  /// Holds the present pose. Cleared whenever the player is enabled.
  bool paused = false;

 protected:
  void OnEnable() override;
  /// Called once a frame while enabled and not paused, after `Update`, routines and tweens.
  virtual void Advance(float seconds) = 0;

 private:
  friend class AnimationPass;

  bool inPass_ = false;
};

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace drevomil
