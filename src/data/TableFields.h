/// How the records of the static tables meet JSON. Each record lists its fields once, in a `Describe` of
/// its own, and that list drives reading a table row and writing a record back:
///
///     void MapHyper::Describe(TableFields<MapHyper>& fields) {
///       fields("IsUnlocked", &MapHyper::IsUnlocked)("TimeLimit", &MapHyper::TimeLimit);
///     }
///
/// A table row may leave keys out (the field keeps its default) and may carry keys that the record does
/// not know (they are ignored). A value of the wrong shape is refused with its file, row, key and cause.
/// A heavy header: include it from source files only.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/TableEnums.h"
#include "engine/assets/JsonNode.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drevomil {

using TableJson = nlohmann::ordered_json;

/// Reads and writes one kind of value: `Read(node, value)` and `Write(value)`.
template <class V>
struct TableCodec;

template <class R>
class TableFields;

/// A record that lists its own fields.
template <class R>
concept TableRecord = requires(TableFields<R>& fields) {
  R::Describe(fields);
};

template <class R>
class TableFields {
 public:
  template <class V>
  TableFields& operator()(std::string_view key, V R::*member) {
    entries_.push_back(
        {key, [member](const JsonNode& node, R& record) { TableCodec<V>::Read(node, record.*member); },
         [member](const R& record) { return TableCodec<V>::Write(record.*member); }});
    return *this;
  }

  void Read(const JsonNode& node, R& record) const {
    if (!node.IsObject()) node.Fail("expected an object");
    for (const Entry& entry : entries_) {
      if (const std::optional<JsonNode> value = node.Find(entry.key)) entry.read(*value, record);
    }
  }

  TableJson Write(const R& record) const {
    TableJson json = TableJson::object();
    for (const Entry& entry : entries_) json[std::string(entry.key)] = entry.write(record);
    return json;
  }

 private:
  struct Entry {
    std::string_view key;
    std::function<void(const JsonNode&, R&)> read;
    std::function<TableJson(const R&)> write;
  };
  std::vector<Entry> entries_;
};

template <TableRecord R>
const TableFields<R>& FieldsOf() {
  static const TableFields<R> fields = [] {
    TableFields<R> described;
    R::Describe(described);
    return described;
  }();
  return fields;
}

template <class V>
void ReadTableValue(const JsonNode& node, V& value) {
  TableCodec<V>::Read(node, value);
}
template <class V>
TableJson WriteTableValue(const V& value) {
  return TableCodec<V>::Write(value);
}
/// Every row of a table, in file order.
template <class R>
std::vector<R> ReadTable(const JsonNode& table) {
  std::vector<R> rows;
  ReadTableValue(table, rows);
  return rows;
}

template <TableRecord R>
struct TableCodec<R> {
  static void Read(const JsonNode& node, R& record) { FieldsOf<R>().Read(node, record); }
  static TableJson Write(const R& record) { return FieldsOf<R>().Write(record); }
};

template <>
struct TableCodec<bool> {
  /// Numbers are taken too: 0 is false.
  static void Read(const JsonNode& node, bool& value) {
    value = node.IsNumber() ? node.Float() != 0 : node.Bool();
  }
  static TableJson Write(bool value) { return value; }
};

template <>
struct TableCodec<int> {
  static void Read(const JsonNode& node, int& value) { value = node.Int(); }
  static TableJson Write(int value) { return value; }
};

template <>
struct TableCodec<float> {
  static void Read(const JsonNode& node, float& value) { value = node.Float(); }
  static TableJson Write(float value) { return value; }
};

template <>
struct TableCodec<std::string> {
  /// Null reads as the empty text.
  static void Read(const JsonNode& node, std::string& value) { value = node.IsNull() ? "" : node.String(); }
  static TableJson Write(const std::string& value) { return value; }
};

template <class E>
requires std::is_enum_v<E>
struct TableCodec<E> {
  /// A member's number, or its name.
  static void Read(const JsonNode& node, E& value) {
    const std::optional<E> member =
        node.IsString() ? TableEnumByName<E>(node.String()) : TableEnumByNumber<E>(node.Int());
    if (!member) node.Fail(fmt::format("{} has no such member", TableEnumTypeName<E>()));
    value = *member;
  }
  static TableJson Write(E value) { return static_cast<int>(value); }
};

/// An object with the keys "x", "y" and "z"; a missing one is 0.
template <>
struct TableCodec<Vector3> {
  static void Read(const JsonNode& node, Vector3& value);
  static TableJson Write(const Vector3& value);
};

/// An object with the keys "r", "g", "b" and "a".
template <>
struct TableCodec<Color> {
  static void Read(const JsonNode& node, Color& value);
  static TableJson Write(const Color& value);
};

template <class V>
struct TableCodec<std::vector<V>> {
  /// Null reads as the empty list.
  static void Read(const JsonNode& node, std::vector<V>& list) {
    list.clear();
    if (node.IsNull()) return;
    for (const JsonNode& item : node.Items()) TableCodec<V>::Read(item, list.emplace_back());
  }
  static TableJson Write(const std::vector<V>& list) {
    TableJson json = TableJson::array();
    for (const V& item : list) json.push_back(TableCodec<V>::Write(item));
    return json;
  }
};

/// A value that a row may leave absent: null, or no key at all.
template <class V>
struct TableCodec<std::optional<V>> {
  static void Read(const JsonNode& node, std::optional<V>& value) {
    if (node.IsNull()) return value.reset();
    TableCodec<V>::Read(node, value.emplace());
  }
  static TableJson Write(const std::optional<V>& value) {
    return value ? TableCodec<V>::Write(*value) : TableJson();
  }
};

/// A value that copies of a record share, such as a weapon's level list.
template <class V>
struct TableCodec<std::shared_ptr<const V>> {
  static void Read(const JsonNode& node, std::shared_ptr<const V>& value) {
    if (node.IsNull()) return value.reset();
    auto read = std::make_shared<V>();
    TableCodec<V>::Read(node, *read);
    value = std::move(read);
  }
  static TableJson Write(const std::shared_ptr<const V>& value) {
    return value ? TableCodec<V>::Write(*value) : TableJson();
  }
};

/// An object whose keys are the texts of the map's keys.
template <class K, class V>
struct TableCodec<std::map<K, V>> {
  static void Read(const JsonNode& node, std::map<K, V>& map) {
    map.clear();
    if (node.IsNull()) return;
    for (const auto& [key, value] : node.Members()) TableCodec<V>::Read(value, map[ParseKey(key, value)]);
  }
  static TableJson Write(const std::map<K, V>& map) {
    TableJson json = TableJson::object();
    for (const auto& [key, value] : map) json[KeyText(key)] = TableCodec<V>::Write(value);
    return json;
  }

 private:
  static K ParseKey(const std::string& text, const JsonNode& place) {
    if constexpr (std::is_same_v<K, std::string>) {
      return text;
    } else {
      K key{};
      TableCodec<K>::Read(JsonNode::Parse(text, place.Place()), key);
      return key;
    }
  }
  static std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else {
      return TableCodec<K>::Write(key).dump();
    }
  }
};

}  // namespace drevomil
