/// Reads a static table: the JSON array in a text resource such as "Datas/Weapons".
#pragma once

#include <string_view>

#include "data/TableFields.h"
#include "engine/assets/Resources.h"

namespace drevomil::GameHelper {

/// Throws `ContentError`, naming the table, the row, the key and the cause, for a table that is missing
/// or does not hold rows of the record's shape.
template <class T>
T ReadDataServiceRequest(std::string_view dataName) {
  const JsonNode table = Resources::Require(dataName, ".json").ReadJson();
  if (!table.IsArray()) table.Fail("expected an array of rows");
  T rows;
  ReadTableValue(table, rows);
  return rows;
}

}  // namespace drevomil::GameHelper
