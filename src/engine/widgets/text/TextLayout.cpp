/*
 * Breaks styled characters into lines and places every visible glyph, shrinking the text if it is
 * too large and the format allows it. Each attempt at a scale measures, breaks and places from
 * scratch, because a smaller size can change where lines wrap. Positions start at the top left of
 * the text block, with y falling below zero line by line.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/widgets/text/Font.h"

namespace drevomil {
namespace {

/// Marks that must not begin a line.
constexpr std::u32string_view kClosing = U",.;:?!)]}%>'\"，。、；：？！）》」』】〕〉〗”’…％．·・～｝］～—";
/// Marks that must not end a line.
constexpr std::u32string_view kOpening = U"([{$<（《「『【〔〈〖“‘［｛＄￥";
/// Steps of the search for the largest size that fits.
constexpr int kShrinkSteps = 10;
/// Slack for rounding when asking whether something fits.
constexpr float kFitSlack = 0.01f;

bool IsClosing(char32_t code) { return kClosing.find(code) != kClosing.npos; }
bool IsOpening(char32_t code) { return kOpening.find(code) != kOpening.npos; }

/// Letters, digits and what binds them into one word or number.
bool IsWordPart(char32_t code) {
  // Keeps "3.14" and "don't" in one piece. The last range holds accented Latin letters.
  return (code < 0x80 && std::isalnum(static_cast<int>(code))) || code == '.' || code == ',' ||
         code == '\'' || code == '-' || code == '_' || (code >= 0xC0 && code < 0x250);
}

struct Measured {
  StyledCharacter character;
  float advance = 0;
};

// Needs `i` to be at least 1. The order of the tests matters: white space stays with the line
// before it, and a closing mark may not begin a line even after a space. Two ideographs may be
// parted, since neither is a word part.
bool CanBreakBefore(const std::vector<Measured>& all, std::size_t i) {
  const char32_t before = all[i - 1].character.code;
  const char32_t code = all[i].character.code;
  if (IsWhiteSpace(code) || IsClosing(code)) return false;
  if (IsWhiteSpace(before)) return true;
  if (IsOpening(before)) return false;
  return !(IsWordPart(before) && IsWordPart(code));
}

/// The width of a line, less the white space at its end.
float LineWidth(const std::vector<Measured>& all, std::size_t begin, std::size_t end) {
  while (end > begin && IsWhiteSpace(all[end - 1].character.code)) --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += all[i].advance;
  return width;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Fills lines greedily and gives them as half-open ranges. Without wrapping, or with no positive
// width to wrap to, only line feeds end a line.
std::vector<Line> BreakLines(const std::vector<Measured>& all, float room, bool wrap) {
  std::vector<Line> lines;
  const bool wraps = wrap && room > 0;
  std::size_t start = 0;
  // Equal to `start` as long as the current line has no place to break.
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const char32_t code = all[i].character.code;
    if (code == '\n') {
      lines.push_back({start, i});
      start = lastBreak = i + 1;
      width = 0;
      continue;
    }
    if (i > start && CanBreakBefore(all, i)) lastBreak = i;
    width += all[i].advance;
    // The first character of a line stays even if it is too wide, so each line takes at least one
    // and the loop moves on. White space may hang over the edge, as it is not counted at a line's
    // end.
    if (!wraps || i == start || IsWhiteSpace(code) || width <= room + kFitSlack) continue;
    // With characters 10 wide and room for 50, "abcd efgh" overflows at 'e' and breaks there,
    // after the space. "abcdefgh" has no such place and is cut before 'f'.
    std::size_t at = lastBreak > start ? lastBreak : i;
    // Without a better place, a closing mark still takes the character before it along.
    if (at == i && IsClosing(code) && i - 1 > start) at = i - 1;
    lines.push_back({start, at});
    start = at;
    while (start < all.size() && all[start].character.code == ' ') ++start;
    lastBreak = start;
    // Goes back to the start of the new line, so that characters already passed after the break
    // are measured again for it. The start is at least 1 here, so this does not wrap below zero.
    i = start - 1;
    width = 0;
  }
  // Text ending in a line feed gets an empty last line: "a\n" has two lines. For empty input the
  // second test already holds, so `back()` is not reached.
  if (start < all.size() || lines.empty() || all.back().character.code == '\n')
    lines.push_back({start, all.size()});
  return lines;
}

TextLayout LayOutAtScale(std::span<const StyledCharacter> characters, const TextFormat& format, float scale) {
  TextLayout layout;
  if (characters.empty()) return layout;
  std::vector<Measured> all;
  all.reserve(characters.size());
  for (StyledCharacter character : characters) {
    // Sizes set by tags are scaled as well, so the proportions within the text survive shrinking.
    character.size = (character.size > 0 ? character.size : format.fontSize) * scale;
    character.bold = character.bold || format.bold;
    const char32_t shaped = character.code == '\t' || character.code == 0xA0 ? U' ' : character.code;
    const float advance = character.code == '\n' ? 0 : Font::Advance(shaped, character.bold) * character.size;
    all.push_back({character, advance});
  }
  const std::vector<Line> lines = BreakLines(all, format.room.x, format.wrap);

  std::vector<float> widths;
  for (const Line& line : lines) {
    widths.push_back(LineWidth(all, line.begin, line.end));
    layout.size.x = std::max(layout.size.x, widths.back());
  }
  float top = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    float tallest = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) tallest = std::max(tallest, all[i].character.size);
    // An empty line has no characters to measure and takes its height from the format's font size.
    if (tallest == 0) tallest = format.fontSize * scale;
    const float height = tallest * format.lineSpacing;
    // The extra spacing is split evenly above and below. At size 20, spacing 1.5 and ascent 0.8
    // the line is 30 high and its baseline lies 5 + 16 = 21 below its top.
    const float baseline = top - (height - tallest) * 0.5f - Font::Ascent() * tallest;
    // Aligns within the widest line, not within the room: with a widest line of 100, one of 60 and
    // an alignment of 0.5 starts at 20.
    float x = (layout.size.x - widths[n]) * format.alignX;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Measured& measured = all[i];
      if (!IsWhiteSpace(measured.character.code)) {
        const float size = measured.character.size;
        layout.glyphs.push_back({measured.character,
                                 {x, baseline},
                                 {{x, baseline - Font::Descent() * size},
                                  {x + measured.advance, baseline + Font::Ascent() * size}}});
      }
      x += measured.advance;
    }
    top -= height;
  }
  layout.size.y = -top;
  layout.lineCount = static_cast<int>(lines.size());
  return layout;
}

}  // namespace

bool TextLayout::FitsIn(Vector2 room) const {
  return size.x <= room.x + kFitSlack && size.y <= room.y + kFitSlack;
}

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format) {
  TextLayout full = LayOutAtScale(characters, format, 1);
  // A minimum that is not above zero, or not below the font size, turns shrinking off; the text is
  // then returned even if it overflows.
  if (format.minFontSize <= 0 || format.minFontSize >= format.fontSize || full.FitsIn(format.room))
    return full;
  // A minimum of 12 for a font size of 24 gives 0.5. Ten halvings of the range 0.5..1 then come
  // within 0.0005 of the limit between fitting and not fitting.
  float low = format.minFontSize / format.fontSize;
  TextLayout best = LayOutAtScale(characters, format, low);
  // Too large even at the smallest scale: this layout is returned and overflows.
  if (!best.FitsIn(format.room)) return best;
  float high = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (low + high) * 0.5f;
    TextLayout tried = LayOutAtScale(characters, format, middle);
    if (tried.FitsIn(format.room)) {
      // Throughout the search `low` fits, `high` does not, and `best` is the layout made at `low`,
      // so the result fits whichever way the last step goes.
      low = middle;
      best = std::move(tried);
    } else {
      high = middle;
    }
  }
  return best;
}

}  // namespace drevomil
