/// Turns UTF-8 text with tags into characters that each know their style.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace drevomil {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  float size = 0;  ///< 0 for the text's own.
  bool bold = false;
};

/// Bytes that are no UTF-8 give U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
bool IsWhiteSpace(char32_t code);

/// Reads <color=#rrggbb>, <size=n> and <b>, which may nest. Anything else in angle brackets is plain text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}  // namespace drevomil
