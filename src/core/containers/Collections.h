/// Helpers on lists, and on maps of records by id.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace drevomil {

/// A record that is known by a text id, or a handle to one.
template <class T>
concept IItem = requires(T item) {
  std::string(item.id);
}
|| requires(T item) { std::string(item->id); };

namespace GameHelper {

/// An empty list gives `T{}`.
template <class T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}
template <class T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}
template <class T, std::size_t kSize>
T First(const std::array<T, kSize>& array) {
  return std::get<0>(array);
}
template <class T, std::size_t kSize>
T Last(const std::array<T, kSize>& array) {
  return std::get<kSize - 1>(array);
}

template <class Array, class T>
bool Contains(const Array& array, const T& item) {
  return std::find(std::begin(array), std::end(array), item) != std::end(array);
}

/// Throws `std::out_of_range` when the range does not lie in the data.
template <class Array>
auto ToList(const Array& data, int index, int length) {
  if (index < 0 || length < 0 || length > std::ssize(data) - index) {
    throw std::out_of_range("the range does not lie in the array");
  }
  return std::vector(std::begin(data) + index, std::begin(data) + index + length);
}

/// Of two items with one id, the later stays.
template <IItem T>
void ToDict(const std::vector<T>& list, std::map<std::string, T>& map) {
  for (const T& item : list) {
    if constexpr (requires { item->id; }) {
      map.insert_or_assign(item->id, item);
    } else {
      map.insert_or_assign(item.id, item);
    }
  }
}

/// Appends the values that pass the filter.
template <class T, class Filter>
void ToList(const std::map<std::string, T>& map, std::vector<T>& list, const Filter& filter) {
  for (const auto& [id, item] : map) {
    if (filter(item)) list.push_back(item);
  }
}
template <class T>
void ToList(const std::map<std::string, T>& map, std::vector<T>& list) {
  ToList(map, list, [](const T&) { return true; });
}

}  // namespace GameHelper
}  // namespace drevomil
