/// JSON text of any value that the JSON library can write. A heavy header: include it from source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace drevomil::GameHelper {

template <class T>
std::string ToJson(const T& value) {
  return nlohmann::json(value).dump();
}

}  // namespace drevomil::GameHelper
