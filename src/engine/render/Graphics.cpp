/*
 * Runs the drawing of a run: it starts and stops the device, builds frames from the stage and
 * hands them to `Device`. `Start` draws into a context that the caller has made current, while
 * `StartOffscreen` first opens a hidden window and draws into a framebuffer of its own. Both end
 * in `Begin`, which hooks drawing into the engine's draw phase. The built frame and its figures
 * stay in the run's `State`, where `Capture` and `LastStats` find them.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/render/Device.h"
#include "engine/render/Frame.h"
#include "engine/render/Stage.h"
#include "engine/window/Video.h"

namespace drevomil {
namespace {

/// A window that is never shown and a framebuffer of the screen's size, for drawing without a display.
struct Offscreen {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint framebuffer = 0;
  GLuint colour = 0;
  Vector2Int size{0, 0};

  void Open() {
    if (!StartVideo("offscreen"))
      throw std::runtime_error(std::string("there is no video driver: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("drevomil", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
      // Copied before `Close`, whose SDL calls may replace the message.
      const std::string error = SDL_GetError();
      Close();
      throw std::runtime_error("there is no OpenGL ES 3.0 context: " + error);
    }
  }

  void Bind(Vector2Int wanted) {
    // Storage is made anew only when the size changes; otherwise binding is enough.
    if (wanted != size) {
      if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
      if (colour) glDeleteRenderbuffers(1, &colour);
      glGenFramebuffers(1, &framebuffer);
      glGenRenderbuffers(1, &colour);
      glBindRenderbuffer(GL_RENDERBUFFER, colour);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wanted.x, wanted.y);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
      size = wanted;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }

  void Close() {
    // GL objects go first, while their context still exists, and the window last. Resetting the
    // members lets `Open` and `Bind` start afresh.
    if (context) {
      if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
      if (colour) glDeleteRenderbuffers(1, &colour);
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    *this = {};
  }
};

struct State {
  ~State() { Graphics::Stop(); }

  DrawMode mode = DrawMode::EveryFrame;
  bool running = false;
  bool hooked = false;
  Offscreen offscreen;
  Frame frame;
  FrameStats last;
};
constexpr PerRun<State> graphics;

void Begin(DrawMode mode) {
  State& state = *graphics;
  if (state.running) throw std::logic_error("the graphics have been started already");
  state.mode = mode;
  state.running = true;
  // The hook outlasts `Stop`, so a second start must not add another, or each frame would be drawn
  // twice. It checks `running` and `mode` every time, which is why `SetMode` needs no more than an
  // assignment.
  if (!state.hooked) {
    state.hooked = true;
    Engine::Current().AddHook(FramePhase::Draw, [] {
      if (graphics->running && graphics->mode == DrawMode::EveryFrame) Graphics::Draw();
    });
  }
}

}  // namespace

void Graphics::Start(DrawMode mode) {
  if (!SDL_GL_GetCurrentContext()) throw std::runtime_error("there is no current OpenGL context");
  Begin(mode);
}

void Graphics::StartOffscreen(DrawMode mode) {
  // Checked before `Open`, which would overwrite the window and context in use.
  if (graphics->running) throw std::logic_error("the graphics have been started already");
  graphics->offscreen.Open();
  Begin(mode);
}

void Graphics::Stop() {
  State& state = *graphics;
  if (!state.running) return;
  // Before `Close`, so that no texture keeps a name from a context that has ended.
  Device::Forget();
  state.offscreen.Close();
  state.running = false;
}

bool Graphics::IsRunning() { return graphics.Exists() && graphics->running; }

void Graphics::SetMode(DrawMode mode) { graphics->mode = mode; }

FrameStats Graphics::BuildFrame() {
  State& state = *graphics;
  state.last = stage->Build(state.frame);
  return state.last;
}

FrameStats Graphics::Draw() {
  const FrameStats stats = BuildFrame();
  State& state = *graphics;
  // Without a start the frame is still built and counted, only not shown.
  if (!state.running) return stats;
  if (state.offscreen.context) state.offscreen.Bind(state.frame.size);
  Device::Draw(state.frame);
  return stats;
}

void Graphics::Finish() {
  if (IsRunning()) glFinish();
}

Picture Graphics::Capture() {
  if (!IsRunning()) throw std::logic_error("nothing is drawn until the graphics are started");
  Draw();
  // `Draw` has just bound the framebuffer and set the frame's size, so both fit what is read.
  return Device::Read(graphics->frame.size);
}

FrameStats Graphics::LastStats() { return graphics->last; }

}  // namespace drevomil
