/// The helpers that all of the game uses: frame time, tags and small conversions. Other files add to the
/// namespace by topic; in this tier scene/SceneObjectUtils.h, containers/Collections.h, ToJson.h and
/// GameHelperNavigation.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Extensions.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drevomil::GameHelper {

inline constexpr char AppName[] = "Drevomil";
inline constexpr bool DebugMode = false;
inline constexpr char userDataFile[] = "user.data";
inline constexpr char PlayerTag[] = "Player";
inline constexpr char EnemyTag[] = "Enemy";
inline constexpr char BulletsTag[] = "Bullets";
inline constexpr char PlayerLastCover[] = "199";

struct FrameTime {
  /// The bounds follow from the target frame rate, which is read this once.
  FrameTime();

  float minDeltaTime;
  float maxDeltaTime;
  int frameCount = 0;
};
inline constexpr PerRun<FrameTime> frameTime;

/// What battle logic integrates with: the scaled frame, held between a quarter of a frame and three frames.
/// It is never 0, not even at time scale 0.
inline float deltaTime() { return Clamp(Time::Delta(), frameTime->minDeltaTime, frameTime->maxDeltaTime); }
/// Scaled seconds since the run began.
inline float GameTime() { return Time::Now(); }
/// The battle's frames, which the battle driver counts: `++GameFrameCount()`.
inline int& GameFrameCount() { return frameTime->frameCount; }
int GameFrameCountPerCycle();

using Extensions::IsInvaildValue;
using Extensions::IsInvaildVector;

inline Vector3 ClampByMagnitude(const Vector3& v, float maxMag) { return ClampLength(v, maxMag); }
/// Brings each angle one turn nearer to -180..180, and no more than one.
Vector3 NormalizeAngle(Vector3 euler);
/// A touch's movement, rescaled from the time that it took to the length of this frame.
Vector2 FixedTouchDelta(const Vector2& touchDelta, float touchSeconds);
/// Transparent black when the text is no colour.
inline Color GetColorByString(std::string_view html) { return Color::Parse(html).value_or(kClear); }
/// The direction of a ragdoll's joint pair, such as "Chest_Head".
std::optional<Vector3> NodeRayNormal(std::string_view jointPair);

/// Whether a troop record's `FeatureMask`, or a hit's `TroopFeatureMask`, shares a bit with the feature.
template <class Feature, class Record>
requires requires(const Record& record) { record.FeatureMask; }
bool IsFeature(const Record& info, Feature feature) {
  return (static_cast<long long>(feature) & static_cast<long long>(info.FeatureMask)) != 0;
}
template <class Feature, class Record>
requires requires(const Record& record) { record.TroopFeatureMask; }
bool IsFeature(const Record& hit, Feature feature) {
  return (static_cast<long long>(feature) & static_cast<long long>(hit.TroopFeatureMask)) != 0;
}

/// The text of a file under the content folder, named with its extension. Throws `ContentError`.
std::string ReadDataFromDisk(std::string_view filePath);
std::string GetDeviceUID();

}  // namespace drevomil::GameHelper
