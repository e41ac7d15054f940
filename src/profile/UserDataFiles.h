/// An older store that nothing uses now: one object a file, as Base64 of its JSON, in the profile's own
/// folder. A name must be a plain file name, so that no file lands outside that folder.
/// A heavy header: include it from source files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/TableFields.h"

namespace drevomil::GameHelper {

/// The folder, with a trailing "/".
std::string DataPath();
/// False for a name that would leave the folder.
bool IsUserDataName(std::string_view dataName);

std::string ToBase64(std::string_view bytes);
/// None for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// False, with nothing written, for a bad name or a folder that cannot be written.
bool WriteUserDataText(std::string_view dataName, std::string_view json);
/// None for a bad name or a missing file; the decoded text, or the raw text where it is not Base64.
std::optional<std::string> ReadUserDataText(std::string_view dataName);

template <class T>
bool WriteUserDataServiceRequest(std::string_view dataName, const T& data) {
  return WriteUserDataText(dataName, WriteTableValue(data).dump());
}

/// The type's default for a missing file, a bad name or a text that is not a T.
template <class T>
T ReadUserDataServiceRequest(std::string_view dataName) {
  const std::optional<std::string> text = ReadUserDataText(dataName);
  if (!text) return T{};
  try {
    T value{};
    ReadTableValue(JsonNode::Parse(*text, std::string(dataName)), value);
    return value;
  } catch (const std::exception&) {
    return T{};
  }
}

}  // namespace drevomil::GameHelper
