/*
 * Walks through the chunks of a WAV file until it reaches the samples, and works out the clip's
 * length from their size and format without reading them. Whatever it cannot accept ends in a
 * `ContentError` that begins with the file's name.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace drevomil {
namespace {

/// A chunk begins with its name and its size in bytes.
constexpr std::size_t kChunkHeaderBytes = 8;

// Puts the last byte highest: the bytes 44 AC in hexadecimal give AC44, which is 44100. The cast
// keeps bytes from 80 up from being extended with sign bits. `count` may be at most 4.
std::uint32_t ReadLittle(const char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

struct Format {
  std::uint32_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bits = 0;
};

}  // namespace

Asset<AudioClip> AudioClip::Load(const ResourceFile& file) {
  const auto fail = [&](std::string_view cause) {
    throw ContentError(fmt::format("{}: {}", file.name, cause));
  };
  std::ifstream stream(file.location, std::ios::binary);
  char riff[12];
  if (!stream.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4)) {
    fail("not a WAV file");
  }
  std::optional<Format> format;
  for (char header[kChunkHeaderBytes]; stream.read(header, sizeof header);) {
    const std::uint32_t size = ReadLittle(header + 4, 4);
    if (!std::memcmp(header, "fmt ", 4)) {
      char body[16];
      if (size < sizeof body || !stream.read(body, sizeof body)) fail("the format chunk is cut short");
      if (ReadLittle(body, 2) != 1) fail("the samples are not plain PCM");
      format = Format{ReadLittle(body + 2, 2), ReadLittle(body + 4, 4), ReadLittle(body + 14, 2)};
      if (format->bits != 16) fail("the samples are not 16-bit");
      if (format->channels == 0 || format->rate == 0) fail("the format names no channels or no rate");
      // Skips what a longer format chunk has beyond the 16 bytes read, and the padding byte after
      // an odd size.
      stream.seekg(size - sizeof body + size % 2, std::ios::cur);
    } else if (!std::memcmp(header, "data", 4)) {
      if (!format) fail("the samples come before their format");
      const std::uint32_t frameBytes = format->channels * format->bits / 8;
      auto clip = std::make_shared<AudioClip>();
      clip->file = file;
      // The integer division drops an incomplete last frame. In 16-bit stereo a frame has 4 bytes,
      // so 176400 bytes at a rate of 44100 last 1 second.
      clip->length = static_cast<float>(static_cast<double>(size / frameBytes) / format->rate);
      return clip;
    } else {
      // Chunks are padded to an even size.
      stream.seekg(size + size % 2, std::ios::cur);
    }
  }
  fail("there are no samples");
  // Not reached, because `fail` always throws.
  return nullptr;
}

}  // namespace drevomil
