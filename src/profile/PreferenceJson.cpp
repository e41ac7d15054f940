/*
 * Converts between JSON and the text of the preference store, turning exceptions into a false or
 * empty result for the caller.
 */
#include "profile/PreferenceJson.h"

#include <variant>

#include "engine/Log.h"
#include "engine/storage/Preferences.h"

namespace drevomil::PreferenceJson {

bool SetJson(std::string_view key, const TableJson& json) {
  try {
    // The text is built before the store is touched, so a failed dump leaves the old entry alone.
    Preferences->SetString(key, json.dump());
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{} is not saved: {}", key, error.what());
    return false;
  }
}

std::optional<JsonNode> GetJson(std::string_view key) {
  const auto found = Preferences->Values().find(key);
  if (found == Preferences->Values().end()) return std::nullopt;
  // An entry of another type gives null here and counts as missing.
  const std::string* text = std::get_if<std::string>(&found->second);
  if (!text) return std::nullopt;
  try {
    return JsonNode::Parse(*text, std::string(key));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace drevomil::PreferenceJson
