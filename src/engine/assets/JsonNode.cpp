/*
 * Parses JSON into one shared document and hands out light nodes that point into it. Each node
 * holds a share of the document, so its pointer stays good however long it outlives the node it
 * came from. The typed readers check the kind of value first and complain through Fail, which
 * finds the node's place by searching down from the root. Parse turns the library's own errors
 * into ContentError with the file's name in front.
 */
#include "engine/assets/JsonNode.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Utf8.h"

namespace drevomil {
namespace {

using Json = nlohmann::ordered_json;

// This also bounds how deep WayTo can recurse.
constexpr int kDeepestNesting = 100;

/// The way from `from` down to `target`. Only a complaint needs it, so it is searched for and not kept.
std::optional<std::string> WayTo(const Json& from, const Json& target) {
  // Compared by address, since equal values may stand in many places. An empty way means `from`
  // itself.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& entry : from.items()) {
    if (const auto rest = WayTo(entry.value(), target)) {
      // The way is put together as the search returns: for the name of a third child it grows from
      // ".name" to "[2].name" and then ".children[2].name".
      return (from.is_array() ? '[' + entry.key() + ']' : '.' + entry.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

struct JsonNode::Document {
  std::string fileName;
  Json root;
};

JsonNode JsonNode::Parse(std::string_view text, std::string fileName) {
  const auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  // A key written twice would otherwise let the second silently win.
  std::vector<std::set<std::string>> keysOfOpenObjects;
  const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // ContentError is no Json::exception, so what this callback throws passes the catch below
    // unchanged.
    if (depth > kDeepestNesting) throw ContentError(document->fileName + ": nested too deeply");
    // One set for each object still open, the innermost last, so the same key in two different
    // objects does not clash.
    if (event == Json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
    if (event == Json::parse_event_t::key &&
        !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
      throw ContentError(fmt::format("{}: the key \"{}\" is written twice in one object", document->fileName,
                                     parsed.get<std::string>()));
    }
    // False would drop the value from the document.
    return true;
  };
  try {
    document->root = Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // The text kept after the bracket begins with a space, so the format below puts none after its
    // colon.
    const std::string_view message = error.what();
    // The library's message opens with an error code in brackets, and quotes what it read last, which in a
    // damaged file may be no UTF-8.
    throw ContentError(
        fmt::format("{}:{}", document->fileName, ReplaceBadUtf8(message.substr(message.find(']') + 1))));
  }
  return {document, document->root};
}

bool JsonNode::IsNull() const { return value_->is_null(); }
bool JsonNode::IsBool() const { return value_->is_boolean(); }
bool JsonNode::IsNumber() const { return value_->is_number(); }
bool JsonNode::IsString() const { return value_->is_string(); }
bool JsonNode::IsArray() const { return value_->is_array(); }
bool JsonNode::IsObject() const { return value_->is_object(); }

bool JsonNode::Bool() const {
  if (!IsBool()) Fail("expected true or false");
  return value_->get<bool>();
}

int JsonNode::Int() const {
  if (!IsNumber()) Fail("expected a whole number");
  const double number = value_->get<double>();
  // 3.0 and 1e3 pass as whole numbers, 2.5 does not.
  if (number != std::floor(number)) Fail("expected a whole number");
  // Checked before the cast, because converting a double outside int's range is undefined. A
  // double holds both limits exactly.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    Fail("the number is too large");
  }
  return static_cast<int>(number);
}

float JsonNode::Float() const {
  if (!IsNumber()) Fail("expected a number");
  const double number = value_->get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number);
}

const std::string& JsonNode::String() const {
  if (!IsString()) Fail("expected a text");
  // The reference leads into the document, so it lasts only while some node still holds that
  // document.
  return value_->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const {
  if (!IsArray()) Fail("expected an array");
  std::vector<JsonNode> items;
  items.reserve(value_->size());
  for (const Json& item : *value_) items.push_back({document_, item});
  return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, JsonNode>> members;
  members.reserve(value_->size());
  for (const auto& member : value_->items())
    members.emplace_back(member.key(), JsonNode(document_, member.value()));
  return members;
}

// A missing key gives none, while asking a value that is no object is an error. A key written with
// null is found, as a null node.
std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  const auto found = value_->find(key);
  if (found == value_->end()) return std::nullopt;
  return JsonNode(document_, *found);
}

JsonNode JsonNode::At(std::string_view key) const {
  const std::optional<JsonNode> found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

std::string JsonNode::Place() const {
  const std::string way = WayTo(document_->root, *value_).value_or("");
  if (way.empty()) return document_->fileName;
  // Only a leading dot is cut: ".name" becomes "name", while "[3]", from a file whose root is an
  // array, stays whole.
  return document_->fileName + ": " + way.substr(way.starts_with('.') ? 1 : 0);
}

void JsonNode::Fail(std::string_view cause) const {
  throw ContentError(fmt::format("{}: {}", Place(), cause));
}

}  // namespace drevomil
