/*
 * Loads the service accounts while the object is built, passing each value through a check of its
 * form before it is stored, so a malformed file stops construction at the first bad value.
 */
#include "data/ServiceSettings.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/Resources.h"

namespace drevomil {
namespace {

// An empty text would pass `all_of` by itself; the length test rejects it. Letters of the other
// case fail too.
bool IsHex(std::string_view text, std::size_t length, std::string_view letters) {
  return text.size() == length && std::ranges::all_of(text, [letters](char c) {
           return (c >= '0' && c <= '9') || letters.find(c) != std::string_view::npos;
         });
}

/// Complaints name the key and never the value.
std::string Read(const JsonNode& file, std::string_view key, bool (*valid)(std::string_view),
                 std::string_view expected) {
  const JsonNode value = file.At(key);
  // `IsString` is tested first, so `valid` is handed nothing but texts.
  if (!value.IsString() || !valid(value.String())) value.Fail(expected);
  return value.String();
}

}  // namespace

ServiceAccounts::ServiceAccounts() {
  const JsonNode file = Resources::Require("Settings/Services", ".json").ReadJson();
  AnalyticsAppKey = Read(
      file, "AnalyticsAppKey", [](std::string_view text) { return IsHex(text, 24, "abcdef"); },
      "expected 24 lower-case hexadecimal digits");
  AnalyticsAppId = Read(
      file, "AnalyticsAppId", [](std::string_view text) { return IsHex(text, 32, "ABCDEF"); },
      "expected 32 upper-case hexadecimal digits");
  const auto notEmpty = [](std::string_view text) { return !text.empty(); };
  channel = Read(file, "channel", notEmpty, "expected a text");
  APP_ID = Read(file, "APP_ID", notEmpty, "expected a text");
}

}  // namespace drevomil
