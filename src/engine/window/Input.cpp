/*
 * Turns reported events into a picture of the input that stays steady for a whole frame. The
 * `Inject` functions queue closures, and `BeginFrame` clears the last frame's changes, then runs
 * the queue in order until one closure returns false. That one and those behind it stay queued for
 * the next frame, so the order of events is kept. The query functions read the resulting `State`.
 */
#include "engine/window/Input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace drevomil::Input {
namespace {

constexpr float kAxisPerPixel = 0.1f;

/// A bank of buttons or keys.
struct Switches {
  /// False when the change has to wait for the next frame.
  template <class Enum>
  bool Set(Enum which, bool down) {
    const auto index = static_cast<std::size_t>(which);
    // A switch that went down in this frame takes no further change, so a down and an up that
    // arrive together are spread over two frames.
    if (pressed[index]) return false;
    // A second down while the switch is held is not a new press.
    pressed[index] = down && !held[index];
    held[index] = down;
    return true;
  }

  std::bitset<32> held;
  std::bitset<32> pressed;
};

struct State {
  // The window reports in the phase before, and widgets hook in after their first look at the input.
  State() {
    // The hook keeps `this`, so the state must not move while the engine can call it.
    Engine::Current().AddHook(FramePhase::Pointers, [this] { BeginFrame(); });
  }

  void BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Leaving out the last member puts `delta` back to zero.
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    // Cleared before the queue runs, because the queued events fill these again.
    buttons.pressed.reset();
    keys.pressed.reset();
    mouseDelta = {};
    wheel = 0;
    typed.clear();
    while (!pending.empty() && pending.front()(*this)) pending.pop_front();
  }

  bool ApplyTouch(int finger, TouchPhase phase, Vector2 position) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    // A move or an end of an unlisted finger is dropped; only a `Began` can add one.
    if (touch == touches.end()) return phase != TouchPhase::Began || BeginTouch(finger, position);
    // The start or the end of a touch must be seen for a frame before the next event changes it.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // Several moves in one frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    if (touch == touches.begin()) mouse = position;
    return true;
  }

  bool BeginTouch(int finger, Vector2 position) {
    // With a live first touch the new finger is dropped (true). If that touch has just ended, the
    // new one waits (false) until `BeginFrame` has removed it.
    if (!multiTouch && !touches.empty()) return !touches.front().IsOver();
    if (touches.empty()) mouse = position;
    touches.push_back({finger, TouchPhase::Began, position});
    return true;
  }

  bool MoveMouse(Vector2 position) {
    // Taken before `ApplyTouch`, which may already set `mouse` to the new position. The first move
    // has no earlier position to measure from, so it counts as zero.
    const Vector2 step = mouseSeen ? position - mouse : Vector2(0);
    if (!ApplyTouch(kMouseFinger, TouchPhase::Moved, position)) return false;
    mouseDelta += step;
    mouse = position;
    mouseSeen = true;
    return true;
  }

  bool SetButton(MouseButton button, bool down) {
    // Checked first, so that `Set` cannot refuse after the touch has been changed.
    if (buttons.pressed[static_cast<int>(button)]) return false;
    const TouchPhase phase = down ? TouchPhase::Began : TouchPhase::Ended;
    if (button == MouseButton::Left && !ApplyTouch(kMouseFinger, phase, mouse)) return false;
    return buttons.Set(button, down);
  }

  bool ReleaseAll() {
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
      if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    // `pressed` stays, so a key that went down in this frame still reports its press.
    buttons.held.reset();
    keys.held.reset();
    return true;
  }

  /// Each gives false when it must wait for the next frame, and with it all behind it.
  std::deque<std::function<bool(State&)>> pending;
  std::vector<Touch> touches;
  Switches buttons;
  Switches keys;
  Vector2 mouse{0};
  Vector2 mouseDelta{0};
  float wheel = 0;
  std::string typed;
  bool mouseSeen = false;
  bool multiTouch = true;
};

constexpr PerRun<State> state;

}  // namespace

// The span points into the vector, so it must not be kept past the next `BeginFrame`.
std::span<const Touch> Touches() { return state->touches; }
void SetMultiTouchEnabled(bool enabled) { state->multiTouch = enabled; }
bool IsMultiTouchEnabled() { return state->multiTouch; }

Vector2 MousePosition() { return state->mouse; }
Vector2 MouseAxes() { return state->mouseDelta * kAxisPerPixel; }
float Wheel() { return state->wheel; }

bool IsHeld(MouseButton button) { return state->buttons.held[static_cast<int>(button)]; }
bool IsHeld(Key key) { return state->keys.held[static_cast<int>(key)]; }
bool WasPressed(MouseButton button) { return state->buttons.pressed[static_cast<int>(button)]; }
bool WasPressed(Key key) { return state->keys.pressed[static_cast<int>(key)]; }
const std::string& TypedText() { return state->typed; }

void InjectTouch(int finger, TouchPhase phase, Vector2 position) {
  state->pending.push_back([=](State& input) { return input.ApplyTouch(finger, phase, position); });
}

void InjectMouseMove(Vector2 position) {
  state->pending.push_back([=](State& input) { return input.MoveMouse(position); });
}

void InjectMouseButton(MouseButton button, bool down) {
  state->pending.push_back([=](State& input) { return input.SetButton(button, down); });
}

void InjectWheel(float notches) {
  state->pending.push_back([=](State& input) {
    input.wheel += notches;
    return true;
  });
}

void InjectKey(Key key, bool down) {
  state->pending.push_back([=](State& input) { return input.keys.Set(key, down); });
}

void InjectText(std::string_view text) {
  // The text is copied, since the view may be gone by the time the queue runs.
  state->pending.push_back([typed = std::string(text)](State& input) {
    input.typed += typed;
    return true;
  });
}

void InjectReleaseAll() { state->pending.push_back(&State::ReleaseAll); }

}  // namespace drevomil::Input
