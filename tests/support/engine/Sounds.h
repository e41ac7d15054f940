/// Sound files for tests, written on the spot.
#pragma once

#include <string>

namespace drevomil {

/// A 16-bit mono WAV file of silence that lasts that long.
std::string SilentWav(float seconds, int rate = 8000);

}  // namespace drevomil
