/// Reading JSON that comes from outside the game, where a file or message may be damaged or hostile.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace drevomil {

struct JsonLimits {
  std::size_t bytes = 64 * 1024;
  /// Of arrays and objects within each other; a bare value is 0 deep.
  int depth = 8;
};

/// The parsed text, or none with the reason in `refusal`: too long, nested too deeply, or not JSON (which
/// includes text that is not UTF-8). The depth is measured before parsing.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& refusal,
                                               JsonLimits limits = {});

}  // namespace drevomil
