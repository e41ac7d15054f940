/*
 * Plays one clip at a time by keeping the clip and a time, and posing the object from the two.
 * Play picks the clip and takes its first pose, Advance then moves the time on, and SampleAt is
 * where a time becomes a pose. A pose can call back into this component, so playing_ may be
 * different after it.
 */
#include "engine/animation/Animation.h"

#include <set>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"

namespace drevomil {

void Animation::NamedClip::Describe(Schema& schema) {
  schema.Required("name", &NamedClip::name).Required("clip", &NamedClip::clip);
}

void Animation::Describe(Schema& schema) {
  ClipPlayer::Describe(schema);
  schema.Field("clips", &Animation::clips)
      .Field("playOnEnable", &Animation::playOnEnable)
      .Field("onFinished", &Animation::onFinished)
      .Operation("Play", static_cast<void (Animation::*)()>(&Animation::Play))
      .Operation("Stop", &Animation::Stop);
}

void Animation::Play() {
  if (!clips.empty()) Play(clips.front().name);
}

void Animation::Play(std::string_view name) {
  const auto found = std::ranges::find(clips, name, &NamedClip::name);
  if (found == clips.end())
    throw std::invalid_argument(fmt::format("{} has no clip {}", Object().Path(), name));
  // Compares clips, not names: a second name for the playing clip does not restart it.
  if (playing_ == found->clip) return;
  playing_ = found->clip;
  SampleAt(0);
}

void Animation::SampleAt(float seconds) {
  if (!playing_) return;
  time_ = seconds;
  // A copy keeps the clip alive while it poses, even if a callback clears playing_.
  const Asset<AnimationClip> clip = playing_;
  // time_ itself is not cut: at 1.2 a one-second clip that does not loop is sampled at 1.
  clip->Sample(Object(), clip->loop ? Repeat(time_, clip->length) : std::min(time_, clip->length));
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playOnEnable) Play();
}

void Animation::Advance(float seconds) {
  if (!playing_) return;
  const Asset<AnimationClip> clip = playing_;
  SampleAt(time_ + seconds);
  // The pose may have stopped or changed the clip.
  if (playing_ != clip || clip->loop || time_ + kClipSlackSeconds < clip->length) return;
  // Stopped first, so that a handler can play the same clip again and the stop does not undo its
  // choice.
  Stop();
  onFinished();
}

void Animation::Validate() const {
  std::set<std::string_view> names;
  for (const NamedClip& named : clips) {
    if (named.name.empty() || !named.clip) throw ContentError("every clip needs a name and a clip");
    if (!names.insert(named.name).second) throw ContentError("two clips are named " + named.name);
    try {
      named.clip->CheckTargets(Object());
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("clip {}: {}", named.name, error.what()));
    }
  }
}

}  // namespace drevomil
