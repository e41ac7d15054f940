/// Keyframes for an object and its descendants. docs/sound-and-animation.md shows how they are written.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Schema.h"

namespace drevomil {

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  /// How the value gets here from the key before.
  Ease ease = Ease::Linear;
};

/// What a clip does to one object. A property without keys is left alone.
struct AnimationTrack {
  /// From the animated object; empty for that object itself.
  std::string path;
  std::vector<Keyframe<Vector3>> position;
  /// Euler degrees, blended as numbers, so that 0 to 360 is a full turn.
  std::vector<Keyframe<Vector3>> rotation;
  std::vector<Keyframe<Vector3>> scale;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<float>> alpha;
  std::vector<Keyframe<bool>> active;

  static void Describe(Schema& schema);
};

struct AnimationClip {
  static constexpr std::string_view kExtension = ".json";
  static Asset<AnimationClip> Load(const ResourceFile& file);
  static void Describe(Schema& schema);

  /// Poses `root` as it is `seconds` after the clip's start.
  void Sample(SceneObject& root, float seconds) const;
  /// Throws `ContentError` with the cause when a track finds nothing to work on under `root`.
  void CheckTargets(SceneObject& root) const;

  /// Seconds; at least the time of the last key.
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

/// A clip is named by its path, or written on the spot.
template <>
struct Codec<Asset<AnimationClip>> {
  static void Read(const JsonNode& node, Asset<AnimationClip>& clip, const ReadContext& context);
};

}  // namespace drevomil
