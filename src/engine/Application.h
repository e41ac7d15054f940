/// The running program, as the game sees it.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace drevomil {

namespace Application {

/// Where the player's data is kept. The folder may not exist yet.
const std::string& DataDir();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Ends the run after this frame.
void Quit();
/// Logs why the game cannot go on, and ends the run after this frame with a failing exit code.
void Abort(std::string_view reason);
/// True from the moment that the engine starts taking everything down.
bool IsShuttingDown();

}  // namespace Application

namespace Screen {

/// In pixels. Screen points start at the bottom left.
Vector2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// Keeps the display from dimming or locking while the game runs.
void SetNeverSleep(bool neverSleep);
bool NeverSleeps();

}  // namespace Screen
}  // namespace drevomil
