/*
 * Reads keyframe clips from JSON and poses scene objects from them. Reading fills the tracks, then
 * Finish checks that key times do not fall and stretches the clip to its last key. Sampling relies
 * on that order to find the keys on either side of a time by binary search, and blends them with
 * the later key's ease. No playing state is kept here: the caller passes in the time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Tintable.h"

namespace drevomil {

template <class T>
struct Codec<Keyframe<T>> {
  static void Read(const JsonNode& node, Keyframe<T>& key, const ReadContext& context) {
    const std::vector<JsonNode> parts = node.Items();
    if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [time, value] or [time, value, ease]");
    key.time = parts[0].Float();
    if (key.time < 0) parts[0].Fail("a key cannot come before the clip's start");
    ReadValue(parts[1], key.value, context);
    // Without a third part the key keeps the ease it came with, which is linear for a new key.
    if (parts.size() == 3) ReadValue(parts[2], key.ease, context);
  }
};

namespace {

template <class T>
T Blend(const T& from, const T& to, float t) {
  if constexpr (std::is_same_v<T, bool>) {
    // Nothing lies between two bools, so the earlier key's value holds until the next key's time.
    return from;
  } else {
    return LerpUnclamped(from, to, t);
  }
}

/// The value at that time; none before the first key counts, so the first one holds until it.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  // Finds the first key later than the time. The keys must be in order and not empty, since
  // front() is read when nothing comes earlier; Pose checks for that before it calls.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe<T>& before = *(next - 1);
  // The next key is later than the time and the one before is not, so the divisor is above 0 even
  // where keys share a time. Keys at 1 and 3 give 0.25 at time 1.5.
  const float progress = (time - before.time) / (next->time - before.time);
  return Blend(before.value, next->value, Eased(next->ease, progress));
}

template <class T>
void CheckKeys(const std::vector<Keyframe<T>>& keys, float& lastTime) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Equal times are allowed and make the value jump, as the search then starts from the last key
    // of that time.
    if (keys[i].time < keys[i - 1].time) throw ContentError("the keys' times must not fall");
  }
  if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
}

void Finish(AnimationClip& clip) {
  for (const AnimationTrack& track : clip.tracks) {
    float last = 0;
    CheckKeys(track.position, last);
    CheckKeys(track.rotation, last);
    CheckKeys(track.scale, last);
    CheckKeys(track.color, last);
    CheckKeys(track.alpha, last);
    CheckKeys(track.active, last);
    // A written length may go beyond the last key but cannot cut it off: a length of 1 with a key
    // at 2 becomes 2.
    clip.length = std::max(clip.length, last);
  }
}

Asset<AnimationClip> Read(const JsonNode& node) {
  auto clip = std::make_shared<AnimationClip>();
  ReadValue(node, *clip);
  try {
    Finish(*clip);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
  return clip;
}

bool Colours(const AnimationTrack& track) { return !track.color.empty() || !track.alpha.empty(); }

void Pose(const AnimationTrack& track, SceneObject& target, float time) {
  if (!track.position.empty()) target.SetLocalPosition(Sample(track.position, time));
  if (!track.rotation.empty()) target.SetLocalRotation(Euler(Sample(track.rotation, time)));
  if (!track.scale.empty()) target.SetLocalScale(Sample(track.scale, time));
  if (Colours(track)) {
    for (const Ref<Tintable>& tintable : target.GetComponents<Tintable>()) {
      // Without colour keys the component's present tint stays, and only its alpha is replaced.
      // With both, the alpha keys win over the colour's own alpha: red at 1 with an alpha key of
      // 0.5 is set as red at 0.5.
      Color tint = track.color.empty() ? tintable->Tint() : Sample(track.color, time);
      if (!track.alpha.empty()) tint.a = Sample(track.alpha, time);
      tintable->SetTint(tint);
    }
  }
  // Last, since it may switch off what the clip plays on.
  if (!track.active.empty()) target.SetActive(Sample(track.active, time));
}

// Looked up again for each sample, so the result follows changes in the hierarchy. Null when the
// path finds nothing.
SceneObject* TargetOf(const AnimationTrack& track, SceneObject& root) {
  return track.path.empty() ? &root : root.Find(track.path).Get();
}

}  // namespace

void AnimationTrack::Describe(Schema& schema) {
  schema.Field("path", &AnimationTrack::path)
      .Field("position", &AnimationTrack::position)
      .Field("rotation", &AnimationTrack::rotation)
      .Field("scale", &AnimationTrack::scale)
      .Field("color", &AnimationTrack::color)
      .Field("alpha", &AnimationTrack::alpha)
      .Field("active", &AnimationTrack::active);
}

void AnimationClip::Describe(Schema& schema) {
  schema.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks);
}

Asset<AnimationClip> AnimationClip::Load(const ResourceFile& file) { return Read(file.ReadJson()); }

void AnimationClip::Sample(SceneObject& root, float seconds) const {
  // The Ref shows when root has been destroyed, which the plain reference cannot.
  const Ref<SceneObject> guard = &root;
  for (const AnimationTrack& track : tracks) {
    // A pose may destroy or switch off the animated object, through the callbacks that it sets off.
    if (!guard) return;
    // A track without a target is skipped and the others still pose; CheckTargets is what reports
    // it as an error.
    if (SceneObject* target = TargetOf(track, root)) Pose(track, *target, seconds);
  }
}

void AnimationClip::CheckTargets(SceneObject& root) const {
  for (const AnimationTrack& track : tracks) {
    SceneObject* target = TargetOf(track, root);
    if (!target) throw ContentError("there is no object " + track.path + " to animate");
    // Without this check the colour keys would do nothing and give no sign of it, as Pose would
    // loop over an empty list.
    if (Colours(track) && target->GetComponents<Tintable>().empty()) {
      throw ContentError(
          fmt::format("{} has nothing to tint", track.path.empty() ? root.Name() : track.path));
    }
  }
}

void Codec<Asset<AnimationClip>>::Read(const JsonNode& node, Asset<AnimationClip>& clip, const ReadContext&) {
  if (node.IsNull()) {
    clip.reset();
  } else if (node.IsObject()) {
    // Qualified, since a plain Read would find this codec's own. A clip written on the spot is
    // made anew by each read, while a path goes through Resources.
    clip = drevomil::Read(node);
  } else {
    clip = Resources::Find<AnimationClip>(node.String());
    if (!clip) node.Fail("there is no animation clip " + node.String());
  }
}

}  // namespace drevomil
