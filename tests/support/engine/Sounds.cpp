#include "support/engine/Sounds.h"

#include <cmath>
#include <cstdint>

namespace drevomil {
namespace {

void Append(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

std::string SilentWav(float seconds, int rate) {
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  const std::uint32_t dataBytes = frames * 2;
  std::string bytes = "RIFF";
  Append(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);
  Append(bytes, 1, 2);
  Append(bytes, rate, 4);
  Append(bytes, rate * 2, 4);
  Append(bytes, 2, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, dataBytes, 4);
  bytes.append(dataBytes, '\0');
  return bytes;
}

}  // namespace drevomil
