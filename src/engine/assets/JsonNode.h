/// A value in a JSON file that knows its place, so that every complaint can name it.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/ContentError.h"

namespace drevomil {

/// Every reader throws `ContentError` when the value is not what it asks for.
class JsonNode {
 public:
  /// Comments are allowed; absurdly deep nesting is not.
  static JsonNode Parse(std::string_view text, std::string fileName);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::string& String() const;
  std::vector<JsonNode> Items() const;
  /// In file order.
  std::vector<std::pair<std::string, JsonNode>> Members() const;
  std::optional<JsonNode> Find(std::string_view key) const;
  JsonNode At(std::string_view key) const;
  const nlohmann::ordered_json& Raw() const { return *value_; }

  /// Such as "UI/Card.json: children[2].name".
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  struct Document;
  JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
      : document_(std::move(document)), value_(&value) {}

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
};

}  // namespace drevomil
