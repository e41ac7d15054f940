/// Records and collections in the preference store, as JSON text under one key. The records write their
/// fields in the order that their `Describe` lists them; maps with number keys write the keys as text.
/// A heavy header: include it from source files only.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "data/TableFields.h"

namespace drevomil::PreferenceJson {

/// False, with the old text kept, when the value cannot be written.
bool SetJson(std::string_view key, const TableJson& json);
/// None when the key is missing, holds no text or no JSON.
std::optional<JsonNode> GetJson(std::string_view key);

template <class T>
bool SetObject(std::string_view key, const T& value) {
  TableJson json;
  try {
    json = WriteTableValue(value);
  } catch (const std::exception&) {
    return false;
  }
  return SetJson(key, json);
}

/// The default when the key is missing or its text is not a T.
template <class T>
T GetObject(std::string_view key, T defaultValue) {
  const std::optional<JsonNode> json = GetJson(key);
  if (!json) return defaultValue;
  try {
    T value{};
    ReadTableValue(*json, value);
    return value;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

}  // namespace drevomil::PreferenceJson
