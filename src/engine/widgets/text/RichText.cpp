/*
 * Decodes UTF-8 into code points, then reads tags while a stack of styles follows their nesting;
 * each character left over takes the style on top. When a tag is not accepted, only its '<' is put
 * out as text and reading goes on right behind it. In "<<b>" the first bracket is therefore plain
 * text and the second still opens bold.
 */
#include "engine/widgets/text/RichText.h"

#include <charconv>

#include "engine/Utf8.h"

namespace drevomil {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The styles in force, innermost last, and the tag that opened each.
struct StyleStack {
  struct Entry {
    std::string tag;
    StyledCharacter style;
  };

  const StyledCharacter& Top() const { return entries.back().style; }

  // The bottom entry is the default style. It is never popped, so there is always a top.
  std::vector<Entry> entries{{{}, {}}};
};

std::optional<float> ReadNumber(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number above zero: "12px", "0" and "-3" are refused. The negated
  // comparison refuses NaN as well.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
  return value;
}

/// Applies a tag to the stack; false when it is no tag that this reads.
bool ApplyTag(std::string_view tag, StyleStack& stack) {
  if (tag.starts_with('/')) {
    const std::string_view name = tag.substr(1);
    // Only the innermost tag can be closed: in "<b><size=20>x</b>" the "</b>" stays as text and
    // bold stays on.
    if (stack.entries.size() < 2 || stack.entries.back().tag != name) return false;
    stack.entries.pop_back();
    return true;
  }
  // Starts from a copy of the style in force, so nested tags add up.
  StyledCharacter style = stack.Top();
  std::string_view name = tag;
  if (tag == "b") {
    style.bold = true;
  } else if (tag.starts_with("color=")) {
    name = "color";
    const std::optional<Color> color = Color::Parse(tag.substr(6));
    if (!color) return false;
    style.color = color;
  } else if (tag.starts_with("size=")) {
    name = "size";
    const std::optional<float> size = ReadNumber(tag.substr(5));
    if (!size) return false;
    style.size = *size;
  } else {
    return false;
  }
  stack.entries.push_back({std::string(name), style});
  return true;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      decoded.push_back(kReplacement);
      // Skips a single byte, so that a valid sequence starting at the next one is still read.
      text.remove_prefix(1);
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // The mask strips the length bits from the lead byte. For E4 BD A0 the length is 3 and the
    // mask 0x0F, leaving 4; six bits from each following byte then make U+4F60.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    decoded.push_back(code);
    text.remove_prefix(length);
  }
  return decoded;
}

bool IsWhiteSpace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == 0x3000 || code == 0xA0;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  StyleStack stack;
  const std::u32string codes = DecodeUtf8(text);
  std::string tag;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == '<') {
      const std::size_t close = codes.find('>', i);
      if (close != std::u32string::npos) {
        tag.clear();
        bool plain = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          // Narrowing to `char` could turn a foreign character into a tag letter, as U+0162 into
          // 'b', so tags with anything beyond ASCII are refused.
          plain = plain && codes[k] < 0x80;
          tag.push_back(static_cast<char>(codes[k]));
        }
        if (plain && ApplyTag(tag, stack)) {
          // The loop's own increment then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    StyledCharacter character = stack.Top();
    character.code = codes[i];
    characters.push_back(character);
  }
  return characters;
}

}  // namespace drevomil
