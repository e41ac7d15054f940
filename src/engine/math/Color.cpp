/*
 * Reads a colour from hex digits or from a name, which is looked up as digits and parsed the same
 * way. Text that fits neither gives no colour.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace drevomil {
namespace {

constexpr std::pair<std::string_view, std::string_view> kHtmlNames[] = {
    {"aqua", "0ff"},    {"black", "000"},     {"blue", "00f"},      {"brown", "a52a2a"},
    {"cyan", "0ff"},    {"fuchsia", "f0f"},   {"gray", "808080"},   {"green", "008000"},
    {"grey", "808080"}, {"lime", "0f0"},      {"magenta", "f0f"},   {"maroon", "800000"},
    {"navy", "000080"}, {"olive", "808000"},  {"orange", "ffa500"}, {"purple", "800080"},
    {"red", "f00"},     {"silver", "c0c0c0"}, {"teal", "008080"},   {"white", "fff"},
    {"yellow", "ff0"}};

std::optional<Color> ParseDigits(std::string_view digits) {
  // Up to four digits are read singly, more in pairs. The next check then refuses lengths such as
  // 0, 5 or 7.
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  float channels[] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
    // refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Dividing by the largest value makes short and long forms agree: 8 / 15 equals 0x88 / 255.
    channels[i] = value / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
  if (html.starts_with('#')) return ParseDigits(html.substr(1));
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& [name, digits] : kHtmlNames) {
    // Only the input is lowered, so the table's names must be in lower case.
    if (std::ranges::equal(html, name, {}, lower)) return ParseDigits(digits);
  }
  return std::nullopt;
}

}  // namespace drevomil
