/// The program: the window, the engine and the first scene, from the command line to the exit code.
#pragma once

#include "app/Options.h"

namespace drevomil {

/// The scene that the program opens unless told otherwise.
std::string FirstScene();

/// Prints one line and gives a failing code when the game cannot start.
int RunGame(const Options& options);

int Main(int argc, const char* const* argv);

}  // namespace drevomil
