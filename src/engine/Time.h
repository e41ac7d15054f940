/// The run's clocks, in seconds. Scaled time follows the time scale; real time does not.
#pragma once

#include <cmath>

#include "engine/PerRun.h"

namespace drevomil::Time {

inline constexpr float kFixedStep = 0.02f;
/// The most real time that one frame hands on to scaled time.
inline constexpr float kLongestFrame = 0.25f;
/// Whole frames that add up to a duration must not miss it by a rounding error.
inline constexpr double kSlackSeconds = 1e-5;

/// Whether a clock that reads `now` has come to `due`.
inline bool HasReached(double now, double due) { return now + kSlackSeconds >= due; }

/// Advanced by the engine.
struct Clock {
  double scaled = 0;
  double real = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int frame = 0;
};
inline constexpr PerRun<Clock> clock;

inline float Now() { return static_cast<float>(clock->scaled); }
inline float RealNow() { return static_cast<float>(clock->real); }
/// The frame's length in scaled time; during a physics step, the step's.
inline float Delta() { return clock->delta; }
inline float RealDelta() { return clock->realDelta; }
inline int FrameCount() { return clock->frame; }
inline float Scale() { return clock->scale; }
/// Takes effect from the next frame. What is not a number above 0 stops time.
inline void SetScale(float scale) { clock->scale = scale > 0 && std::isfinite(scale) ? scale : 0; }

}  // namespace drevomil::Time
