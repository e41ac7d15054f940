/*
 * Checks the size, then the nesting, and only then parses, so an oversized or too deeply nested
 * text is turned away before a tree is built from it.
 */
#include "services/BoundedJson.h"

#include <fmt/core.h>

#include "engine/Utf8.h"

namespace drevomil {
namespace {

/// The deepest nesting of brackets outside strings.
int NestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // A stray closer can lower the count, but the parser fails at that closer and never reaches
      // the brackets behind it.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& refusal,
                                               JsonLimits limits) {
  // Both limits are inclusive: by default 65536 bytes pass and 65537 do not.
  if (text.size() > limits.bytes) {
    refusal = fmt::format("{} bytes, more than {}", text.size(), limits.bytes);
    return std::nullopt;
  }
  if (const int depth = NestingDepth(text); depth > limits.depth) {
    refusal = fmt::format("nested {} deep, more than {}", depth, limits.depth);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // The library quotes what it read last, which may be no UTF-8.
    refusal = ReplaceBadUtf8(error.what());
    return std::nullopt;
  }
}

}  // namespace drevomil
