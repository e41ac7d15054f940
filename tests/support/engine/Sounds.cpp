/*
 * Makes silence by encoding zero samples: 0.5 seconds at 8000 gives 4000 of them.
 */
#include "support/engine/Sounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/Synthesiser.h"

namespace drevomil {

std::string SilentWav(float seconds, int rate) {
  return EncodeWav(std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate))), rate);
}

}  // namespace drevomil
