/// The names of an enumeration's values, as the compiler knows them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace drevomil {

template <auto kValue>
constexpr std::string_view EnumeratorName() {
  // Ends in "kValue = ns::Ease::Linear", or in a cast where the value has no name.
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("kValue = "));
  name = name.substr(0, name.find_first_of(";]"));
  name.remove_prefix(name.find_last_of(":)") + 1);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

inline constexpr int kNamedEnumValues = 32;

/// Indexed by value; empty where a value has no name.
template <class Enum>
inline constexpr auto kEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{EnumeratorName<static_cast<Enum>(kValues)>()...};
}
(std::make_integer_sequence<int, kNamedEnumValues>());

}  // namespace drevomil
