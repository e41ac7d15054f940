/// The desktop window that a run is shown in: it carries the player's pointer, touches and keys to `Input`,
/// tells the engine of focus, minimising and closing, and paces the frames.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace drevomil {

class Engine;

/// There is no display, or no OpenGL ES 3.0 on it. The message is one line.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Portrait, as on a phone, scaled down to fit the desktop.
inline constexpr Vector2Int kPortraitSize{540, 960};

class Window {
 public:
  /// A size of zero fits `kPortraitSize` to the desktop. Throws `WindowError`.
  explicit Window(Vector2Int size, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// In pixels of the framebuffer, which a high-density display makes larger than the window.
  Vector2Int DrawableSize() const;
  /// Steps the engine, with its OpenGL context current, until it quits; gives the exit code.
  int Run(Engine& engine);
  /// One frame of that: the events that have come, a step of the engine and the picture shown.
  void RunFrame(Engine& engine, float seconds);

 private:
  void HandleEvents(Engine& engine);
  void HandleWindowEvent(Engine& engine, int event);
  Vector2 ToScreen(int x, int y) const;
  void WaitForNextFrame();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::chrono::steady_clock::time_point due_;
  bool minimised_ = false;
};

}  // namespace drevomil
