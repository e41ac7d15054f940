/*
 * Answers the game's questions about the run, mostly by asking the current engine, so most calls
 * need one to be running. Frame rate and sleep settings are kept in `pacing` for the run.
 */
#include "engine/Application.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

struct Pacing {
  int framesPerSecond = 60;
  bool neverSleep = false;
};
constexpr PerRun<Pacing> pacing;

}  // namespace

const std::string& Application::DataDir() { return Engine::Current().Options().dataDir; }

int Application::TargetFrameRate() { return pacing->framesPerSecond; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // A rate of 0 or less becomes 1, so dividing by it is possible.
  pacing->framesPerSecond = std::max(1, framesPerSecond);
}

void Application::Quit() { Engine::Current().RequestQuit(EXIT_SUCCESS); }

void Application::Abort(std::string_view reason) {
  Log::Write(Log::Level::Error, reason);
  // The engine keeps the first code that is not 0, so a later Quit does not turn this failure into
  // success.
  Engine::Current().RequestQuit(EXIT_FAILURE);
}

bool Application::IsShuttingDown() { return Engine::Current().IsShuttingDown(); }

Vector2Int Screen::Size() { return Engine::Current().Options().screenSize; }

void Screen::SetNeverSleep(bool neverSleep) {
  pacing->neverSleep = neverSleep;
  if (neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Screen::NeverSleeps() { return pacing->neverSleep; }

}  // namespace drevomil
