/*
 * Opens an SDL window with an OpenGL ES 3.0 context and drives the engine from it. Each turn of
 * `Run` passes the waiting SDL events on to `Input` and the engine, steps the engine, shows the
 * picture and sleeps until the next frame is due. Events are handled before the step, so that
 * their input is already queued when the engine's phases run. Mouse and finger positions are first
 * turned into framebuffer pixels with y running up.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <optional>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/window/Input.h"
#include "engine/window/Video.h"

namespace drevomil {
namespace {

using Clock = std::chrono::steady_clock;

/// Leaves room for the desktop's panels round a window that fits.
constexpr float kDesktopShare = 0.9f;
/// A frame longer than this was a stall, such as a dragged window, and is not handed on whole.
constexpr float kLongestFrameSeconds = 0.1f;

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on other
// layouts. Other keys give nothing and are dropped by the caller.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    default:
      return std::nullopt;
  }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The scale is the tightest of three limits and never enlarges. A usable area of 1280 by 800 gives
// min(1, 2.13, 0.75) = 0.75, so a window of 405 by 720.
Vector2Int FittedSize() {
  SDL_Rect usable{0, 0, kPortraitSize.x, kPortraitSize.y};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPortraitSize;
  const float scale =
      std::min({1.f, kDesktopShare * usable.w / kPortraitSize.x, kDesktopShare * usable.h / kPortraitSize.y});
  return glm::max(Vector2Int(1), Vector2Int(glm::round(Vector2(kPortraitSize) * scale)));
}

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(const std::string& what) { throw WindowError(what + ": " + SDL_GetError()); }

}  // namespace

Window::Window(Vector2Int size, const std::string& title) {
  // SDL turns SIGINT and SIGTERM into a quit event, which ends the run as closing the window does.
#ifdef __linux__
  // Probing for a desktop that is not there only fills the terminal with the probes' complaints.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Reached only when neither the hint nor its environment variable names a driver, so an
    // explicit choice is left alone.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!wayland && !SDL_getenv("DISPLAY")) {
      throw WindowError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // SDL tries the names in order, so X11 is the fallback under Wayland. This must come before
    // `StartVideo`, which picks the driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
  }
#endif
  if (!StartVideo(nullptr)) Fail("there is no display");
  // Without a display SDL falls back on drivers that show nothing; they serve only where asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The whole hint has to equal the driver's name: "dummy" passes, while a list such as
  // "x11,dummy" that ends on the dummy driver throws.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    throw WindowError("there is no display to open a window on");
  }
  // The attributes apply to windows and contexts created afterwards, so they are set before
  // `SDL_CreateWindow`.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Fingers and mouse are reported separately below. With SDL's translation on, one tap would
  // arrive as both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // One missing dimension replaces both.
  if (size.x <= 0 || size.y <= 0) size = FittedSize();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // The text is copied before `SDL_DestroyWindow` can change it. The window is destroyed by hand
    // because a constructor that throws gets no destructor call.
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw WindowError("there is no OpenGL ES 3.0 on this display: " + error);
  }
  // The frames are paced by the clock, not by the display.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

Vector2Int Window::DrawableSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

// Window units become pixels, and y is turned over. In a window of 540 by 960 with a framebuffer
// of 1080 by 1920 the density is 2, so (100, 60) becomes (200, 1800). The `max` avoids dividing by
// zero.
Vector2 Window::ToScreen(int x, int y) const {
  Vector2Int window;
  SDL_GetWindowSize(window_, &window.x, &window.y);
  const Vector2 density = Vector2(DrawableSize()) / Vector2(glm::max(window, Vector2Int(1)));
  return {x * density.x, (window.y - y) * density.y};
}

int Window::Run(Engine& engine) {
  SDL_GL_MakeCurrent(window_, context_);
  auto last = Clock::now();
  due_ = last;
  while (!engine.QuitRequested()) {
    const auto now = Clock::now();
    RunFrame(engine, std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds));
    last = now;
    WaitForNextFrame();
  }
  return engine.ExitCode();
}

void Window::RunFrame(Engine& engine, float seconds) {
  HandleEvents(engine);
  // A quit among the events ends the run without another step or picture.
  if (engine.QuitRequested()) return;
  engine.SetScreenSize(DrawableSize());
  engine.Step(seconds);
  if (!minimised_) SDL_GL_SwapWindow(window_);
}

void Window::WaitForNextFrame() {
  // Worked out anew for each frame, so a changed target takes effect at once. The rate must be
  // above zero; 60 gives about 16.7 ms.
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / Application::TargetFrameRate()));
  // Counted from the last due time rather than from now, so small delays do not add up: after a
  // frame that ran 3 ms late the next wait is 3 ms shorter.
  due_ += frame;
  const auto now = Clock::now();
  // After a stall the pace starts afresh, rather than rushing to catch up.
  if (due_ < now - frame) due_ = now;
  std::this_thread::sleep_until(due_);
}

void Window::HandleEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        engine.RequestQuit(EXIT_SUCCESS);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(engine, event.window.event);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          Input::InjectMouseMove(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        if (const auto button = ButtonOf(event.button.button)) {
          // The press lands at the last known mouse position, so the move has to be queued first.
          Input::InjectMouseMove(ToScreen(event.button.x, event.button.y));
          Input::InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEWHEEL:
        Input::InjectWheel(event.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vector2 size(DrawableSize());
        // SDL gives fingers as shares of the window with y down: at a height of 1920, a y of 0.25
        // becomes 1440.
        const Vector2 point{event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        // Finger ids are small counts on every platform that SDL serves; the mouse keeps a negative one.
        Input::InjectTouch(static_cast<int>(event.tfinger.fingerId & 0x7fffffff), phase, point);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat) break;
        if (const auto key = KeyOf(event.key.keysym.scancode))
          Input::InjectKey(*key, event.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        Input::InjectText(event.text.text);
        break;
      default:
        break;
    }
  }
}

void Window::HandleWindowEvent(Engine& engine, int event) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The releases that follow go to another window, so without this a held key would stay down.
      Input::InjectReleaseAll();
      engine.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      // Nobody sees the frames meanwhile.
      if (Graphics::IsRunning()) Graphics::SetMode(DrawMode::OnRequest);
      engine.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // SDL also reports a window as shown when it first opens; the test leaves the draw mode
      // alone then.
      if (minimised_ && Graphics::IsRunning()) Graphics::SetMode(DrawMode::EveryFrame);
      minimised_ = false;
      engine.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      engine.RequestQuit(EXIT_SUCCESS);
      break;
    default:
      break;
  }
}

}  // namespace drevomil
