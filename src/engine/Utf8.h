/// Checking UTF-8 that comes from a file, which may be cut short or damaged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drevomil {

/// The length of the well-formed character that opens `text`; 0 for a byte that opens none (a stray or
/// cut-off byte, an overlong form, a surrogate, a point past U+10FFFF) and for empty text.
std::size_t Utf8SequenceLength(std::string_view text);
bool IsUtf8(std::string_view text);
/// The text with every byte that opens no character replaced by U+FFFD.
std::string ReplaceBadUtf8(std::string_view text);

}  // namespace drevomil
