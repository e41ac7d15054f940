/// A sorted map that keeps every value added under a key.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace drevomil {

template <class TKey, class TValue>
class ChainedSortedList {
 public:
  void Add(const TKey& key, TValue value) { sortedList_[key].push_back(std::move(value)); }

  /// In key order.
  std::vector<std::vector<TValue>> Values() const {
    std::vector<std::vector<TValue>> chains;
    for (const auto& [key, chain] : sortedList_) chains.push_back(chain);
    return chains;
  }

  auto begin() const { return sortedList_.begin(); }
  auto end() const { return sortedList_.end(); }

 private:
  std::map<TKey, std::vector<TValue>> sortedList_;
};

}  // namespace drevomil
