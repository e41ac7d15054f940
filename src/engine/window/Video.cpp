/*
 * Starts SDL's video and loads the GL driver; if the driver fails, video is shut down again so
 * that a later call starts afresh.
 */
#include "engine/window/Video.h"

#include <SDL2/SDL.h>

namespace drevomil {

bool StartVideo(const char* driver) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  return true;
}

}  // namespace drevomil
