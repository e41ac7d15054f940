/*
 * Reads movement clips as curves, bakes them into evenly spaced frames and plays those back by
 * blending neighbours. Loading goes through a chain of base files, the deepest first, and each
 * later file edits the recipes gathered so far; only then is anything baked. A frame tells, for
 * each level cut of the figure, how far it moved and how its x axis turned and stretched.
 */
#include "engine/render/MeshAnimation.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "engine/assets/Schema.h"

namespace drevomil {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr int kFewestFrames = 2;
/// Seconds. Far longer than a movement lasts, and few enough frames to bake at load.
constexpr float kLongestClip = 60;
/// How far the width may make up for a squash.
constexpr float kNarrowest = 0.6f;
constexpr float kWidest = 1.6f;

/// A clip as authored, before baking; a file that starts from another changes only what it names.
struct ClipRecipe {
  float seconds = 1;
  bool loops = false;
  std::optional<Curve> squash, lift, bend, lean;
};

using Recipes = std::map<std::string, ClipRecipe, std::less<>>;

void ReadRecipes(const ResourceFile& file, Recipes& recipes, int depth) {
  constexpr int kDeepestBase = 8;
  const JsonNode root = file.ReadJson();
  if (const auto base = root.Find("base")) {
    // The file asked for is at depth 0, so a chain may hold nine files. One at depth 8 that names
    // a further base fails, which is also what ends a loop.
    if (depth >= kDeepestBase) base->Fail("the bases lead round in a circle");
    const std::optional<ResourceFile> baseFile = Resources::Locate(base->String(), MeshAnimation::kExtension);
    if (!baseFile) base->Fail(Resources::MissingCause(base->String(), MeshAnimation::kExtension));
    ReadRecipes(*baseFile, recipes, depth + 1);
  }
  for (const auto& [name, node] : root.Members()) {
    if (name == "base") continue;
    // A clip that a base has set is edited in place, and a new one starts from the defaults. A
    // curve given here replaces the inherited one whole.
    ClipRecipe& recipe = recipes[name];
    for (const auto& [field, value] : node.Members()) {
      if (field == "seconds") {
        recipe.seconds = value.Float();
        if (!(recipe.seconds > 0)) value.Fail("seconds must be positive");
        if (recipe.seconds > kLongestClip)
          value.Fail(fmt::format("a clip lasts {} seconds at most", kLongestClip));
      } else if (field == "loop") {
        recipe.loops = value.Bool();
      } else if (field == "squash") {
        ReadPlain(value, recipe.squash.emplace());
      } else if (field == "lift") {
        ReadPlain(value, recipe.lift.emplace());
      } else if (field == "bend") {
        ReadPlain(value, recipe.bend.emplace());
      } else if (field == "lean") {
        ReadPlain(value, recipe.lean.emplace());
      } else {
        value.Fail("a clip has no field " + field);
      }
    }
  }
}

Vector2 Turned(Vector2 v, float radians) {
  // Forward, toward the face, is +x: a positive turn tips the top that way.
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c + v.y * s, v.y * c - v.x * s};
}

MeshFrame Bake(const ClipRecipe& recipe, float t) {
  const auto value = [t](const std::optional<Curve>& curve, float otherwise) {
    return curve ? curve->Evaluate(t) : otherwise;
  };
  // The floor keeps the division below finite. A squash of 0.8 widens the figure to 1.25, while
  // 0.5 asks for 2 and gets 1.6.
  const float squash = std::max(0.01f, value(recipe.squash, 1));
  const float lift = value(recipe.lift, 0);
  const float bend = value(recipe.bend, 0);
  const float lean = value(recipe.lean, 0) * kDegToRad;
  const float width = Clamp(1 / squash, kNarrowest, kWidest);
  MeshFrame frame;
  for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
    const float u = float(row) / (SpriteRegion::kOutlineRows - 1);
    // The sideways shift grows with the square of the height, so the feet stay put: a bend of 0.2
    // shifts the half-way height by 0.05 and the top by 0.2.
    const Vector2 bent{bend * u * u, u * squash};
    // Lift is added after the turn so that it stays vertical, and the cut's own height is taken
    // off because a shift counts from the resting place.
    frame.rows[row].shift = Turned(bent, lean) + Vector2(0, lift) - Vector2(0, u);
    // The angle from upright of the bent centre line at this height. Turning the axis by it keeps
    // the cut square to that line.
    const float slope = std::atan2(2 * bend * u, squash);
    frame.rows[row].axis = Turned({width, 0}, lean + slope);
  }
  return frame;
}

MeshFrame Blend(const MeshFrame& a, const MeshFrame& b, float t) {
  MeshFrame frame;
  for (int row = 0; row < SpriteRegion::kOutlineRows; ++row) {
    frame.rows[row].shift = LerpUnclamped(a.rows[row].shift, b.rows[row].shift, t);
    frame.rows[row].axis = LerpUnclamped(a.rows[row].axis, b.rows[row].axis, t);
  }
  return frame;
}

}  // namespace

MeshFrame MeshClip::Sample(float time) const {
  if (frames.empty()) return {};
  float progress = seconds > 0 ? time / seconds : 1;
  progress = loops ? Repeat(progress, 1) : Clamp01(progress);
  // 31 frames have 30 gaps, so a progress of 0.51 gives 15.3: frame 15 blended three tenths of the
  // way to frame 16.
  const float at = progress * (frames.size() - 1);
  const auto index = std::min(static_cast<std::size_t>(at), frames.size() - 1);
  if (index + 1 >= frames.size()) return frames.back();
  return Blend(frames[index], frames[index + 1], at - index);
}

const MeshClip* MeshAnimation::Find(std::string_view name) const {
  for (const MeshClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

Asset<MeshAnimation> MeshAnimation::Load(const ResourceFile& file) {
  Recipes recipes;
  ReadRecipes(file, recipes, 0);
  auto animation = std::make_shared<MeshAnimation>();
  for (const auto& [name, recipe] : recipes) {
    MeshClip& clip = animation->clips.emplace_back();
    clip.name = name;
    clip.seconds = recipe.seconds;
    clip.loops = recipe.loops;
    // One frame more than there are gaps, so both ends are baked: 1 second gives 31 frames. Two at
    // least keep the divisor below from being 0.
    const int count = std::max(kFewestFrames, CeilToInt(recipe.seconds * kFramesPerSecond) + 1);
    for (int i = 0; i < count; ++i) clip.frames.push_back(Bake(recipe, float(i) / (count - 1)));
  }
  return animation;
}

}  // namespace drevomil
