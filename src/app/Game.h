/// The program: the window, the engine and the first scene, from the command line to the exit code.
#pragma once

#include "app/Options.h"

namespace drevomil {

/// The game's first scene, or the engine's showcase where the game has none yet.
std::string FirstScene();

/// Prints one line and gives a failing code when the game cannot start.
int RunGame(const Options& options);

int Main(int argc, const char* const* argv);

}  // namespace drevomil
