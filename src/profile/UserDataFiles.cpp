/*
 * Turns text into Base64 and back, and keeps such encoded texts as single files in the profile's
 * data folder. A write checks the name, creates the folder, then encodes and flushes; a read
 * applies the same name check, loads the whole file and decodes it. Nothing is cached between
 * calls, so each read goes back to the disk.
 */
#include "profile/UserDataFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace drevomil::GameHelper {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string DataPath() { return Engine::Current().Options().dataDir + "/Data/"; }

bool IsUserDataName(std::string_view dataName) {
  if (dataName.empty() || dataName == "." || dataName == "..") return false;
  // The length 4 is passed because the set contains a NUL, at which a plain C string would end and
  // lose the colon.
  return dataName.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The cast stops a byte of 128 or more from being sign-extended into the neighbouring bits. A
    // lone "A" (65) gives sextets 16 and 16, hence "QQ==".
    unsigned block = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) block |= static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[(block >> 18) & 63];
    text += kAlphabet[(block >> 12) & 63];
    text += left > 1 ? kAlphabet[(block >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[block & 63] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::array<int, 4> sextets{};
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      const bool last = i + 4 == text.size();
      // "=" counts as padding only in the last two places of the final group, and in the third
      // place only if the fourth is "=" too.
      if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        ++padding;
        sextets[k] = 0;
        continue;
      }
      if (padding > 0 || (sextets[k] = SextetOf(c)) < 0) return std::nullopt;
    }
    const unsigned block = sextets[0] << 18 | sextets[1] << 12 | sextets[2] << 6 | sextets[3];
    bytes += static_cast<char>((block >> 16) & 255);
    if (padding < 2) bytes += static_cast<char>((block >> 8) & 255);
    if (padding < 1) bytes += static_cast<char>(block & 255);
  }
  return bytes;
}

bool WriteUserDataText(std::string_view dataName, std::string_view json) {
  if (!IsUserDataName(dataName)) {
    Log::Warning("no user data may be named \"{}\"", dataName);
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(DataPath(), error);
  std::ofstream file(DataPath() + std::string(dataName), std::ios::binary | std::ios::trunc);
  file << ToBase64(json);
  // Flushing here lets a failed open or a full disk show in the result.
  return static_cast<bool>(file.flush());
}

std::optional<std::string> ReadUserDataText(std::string_view dataName) {
  if (!IsUserDataName(dataName)) return std::nullopt;
  std::ifstream file(DataPath() + std::string(dataName), std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // Raw JSON falls through to the second branch, since a brace or a quote is outside the alphabet.
  return FromBase64(text.str()).value_or(text.str());
}

}  // namespace drevomil::GameHelper
