/// The video system and the GL driver, loaded once and kept for the rest of the process: loading a driver
/// again for every window is slow, and some drivers leave things behind each time they are unloaded.
#pragma once

namespace drevomil {

/// False, with SDL's error set, where there is no display or no GL driver. `driver` is the video driver
/// to use when the environment names none, or null for SDL's own choice.
bool StartVideo(const char* driver);

}  // namespace drevomil
