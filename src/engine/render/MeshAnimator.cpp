/*
 * Works out the frame to show from the clock and the noted start, so nothing has to run each
 * frame. The chosen clip is a pointer into the animation's own list, so neither the animation nor
 * that list may be replaced while the clip is in use.
 */
#include "engine/render/MeshAnimator.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void MeshAnimator::Describe(Schema& schema) {
  schema.Required("animation", &MeshAnimator::animation)
      .Field("defaultClip", &MeshAnimator::defaultClip)
      .Field("speed", &MeshAnimator::speed);
}

void MeshAnimator::Validate() const {
  if (animation && !defaultClip.empty() && !animation->Find(defaultClip)) {
    throw ContentError("the animation has no clip " + defaultClip);
  }
}

void MeshAnimator::Awake() {
  if (animation && !defaultClip.empty()) Play(defaultClip);
}

void MeshAnimator::Play(std::string_view clip) {
  const MeshClip* found = animation ? animation->Find(clip) : nullptr;
  if (!found) {
    Log::Warning("{}: there is no clip {}", Object().Path(), clip);
    return;
  }
  clip_ = found;
  startedAt_ = Time::clock->scaled;
  pausedAt_.reset();
}

void MeshAnimator::Pause() {
  if (!pausedAt_) pausedAt_ = Time::clock->scaled;
}

void MeshAnimator::RestartAnim() {
  if (!pausedAt_) return;
  // Moving the start by the length of the pause hides it: begun at 2, paused at 5 and resumed at
  // 9, the clip now starts at 6 and goes on from 3 seconds in.
  startedAt_ += Time::clock->scaled - *pausedAt_;
  pausedAt_.reset();
}

std::string_view MeshAnimator::CurrentClip() const { return clip_ ? std::string_view(clip_->name) : ""; }

MeshFrame MeshAnimator::CurrentFrame() const {
  if (!clip_) return {};
  const double now = pausedAt_.value_or(Time::clock->scaled);
  return clip_->Sample(static_cast<float>((now - startedAt_) * speed));
}

}  // namespace drevomil
