/*
 * Walks text one sequence at a time. Utf8SequenceLength judges only the front of the text, and the
 * other two functions cut off what it has judged and ask again.
 */
#include "engine/Utf8.h"

#include <algorithm>

namespace drevomil {

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  // Bytes 0x80 to 0xbf only continue a character, and 0xc0 and 0xc1 could only open overlong
  // forms, so none of them leads.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xc2 ? 0
                             : lead < 0xe0 ? 2
                             : lead < 0xf0 ? 3
                             : lead < 0xf5 ? 4
                                           : 0;
  // Must come before the loop, which would read past the end of cut-off text.
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return 0;
  }
  if (length == 1) return 1;
  // The second byte rules out the overlong forms, the surrogates and the points past U+10FFFF.
  const auto second = static_cast<unsigned char>(text[1]);
  if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
      (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string ReplaceBadUtf8(std::string_view text) {
  std::string replaced;
  replaced.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    replaced += length == 0 ? "\uFFFD" : text.substr(0, length);
    // A bad byte goes alone, so the one after it is judged afresh: e2 82 41 becomes two U+FFFD and
    // an A.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return replaced;
}

}  // namespace drevomil
