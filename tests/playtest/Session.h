/// The shipped game as the program wires it, without a window and on a stepped clock: the same components,
/// ports and local services, the seed fed to the game's random numbers. The adverts answer in lockstep with
/// the frames, so that a seed always gives the same run. Pictures are drawn offscreen, when asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Picture.h"
#include "support/engine/Finger.h"

namespace drevomil {
class LocalAdverts;
}

namespace drevomil::playtest {

/// The log's errors, but for those the game writes on purpose as part of its normal course.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;

  /// Whether the game means that error: an advert asked for before one has loaded.
  static bool IsMeant(std::string_view text);
  /// One of the player's own, such as a road that goes nowhere.
  void Add(std::string text);
  std::vector<std::string> Errors() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> errors_;
};

class Session {
 public:
  static constexpr float kFrameSeconds = 1 / 60.f;

  Session(std::string dataDir, std::uint64_t seed, Vector2Int size, bool pictures);
  ~Session();
  Session(const Session&) = delete;

  /// Quits the game and starts it again on the same save; the calendar goes on from where it was.
  void Relaunch();
  /// A game that quits in a frame is started again, as a player would.
  void Step(int frames = 1);
  /// Seconds of the stepped clock since the first launch.
  double Seconds() const { return frames_ * static_cast<double>(kFrameSeconds); }
  Vector2Int ScreenSize() const { return size_; }
  LocalAdverts& Adverts();
  /// The screen as it stands; only with pictures.
  Picture Capture();
  /// The window gains or loses the focus.
  void SetFocus(bool focused);

  Finger finger{[this] { Step(); }};

 private:
  void Launch();
  void Quit();

  std::string dataDir_;
  std::uint64_t seed_;
  Vector2Int size_;
  bool pictures_;
  long long frames_ = 0;
  std::unique_ptr<Engine> engine_;
};

}  // namespace drevomil::playtest
