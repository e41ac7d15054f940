/// What the player's fingers, mouse and keys do in this frame. Positions are screen points.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace drevomil {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0};
  Vector2 delta{0};  ///< Since the last frame.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };
enum class Key { Up, Down, Left, Right, W, A, S, D, Space, Return, Escape, Backspace };

namespace Input {

/// The finger that the left mouse button stands for.
inline constexpr int kMouseFinger = -1;

/// In the order in which they began. A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }
/// While off, a finger that lands beside another is ignored until it lifts.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

/// Follows the first finger too.
Vector2 MousePosition();
/// This frame's mouse movement: a tenth for each pixel, x to the right and y up.
Vector2 MouseAxes();
/// This frame's turn of the wheel in notches; positive away from the player.
float Wheel();

bool IsHeld(MouseButton button);
bool IsHeld(Key key);
/// True in the one frame in which it went down.
bool WasPressed(MouseButton button);
bool WasPressed(Key key);
/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

/// The window and tests report events here, and the next frame shows them. A press always has a frame to
/// itself, so that the quickest tap is still seen as a press and then a release.
void InjectTouch(int finger, TouchPhase phase, Vector2 position);
void InjectMouseMove(Vector2 position);
void InjectMouseButton(MouseButton button, bool down);
void InjectWheel(float notches);
void InjectKey(Key key, bool down);
void InjectText(std::string_view text);
/// Cancels every touch and lets go of every button and key, as when the window loses focus.
void InjectReleaseAll();

}  // namespace Input
}  // namespace drevomil
