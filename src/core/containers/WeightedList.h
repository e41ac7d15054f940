/// Items to pick from at random, each as likely as its weight.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace drevomil {

template <class T>
struct WeightedItem {
  T item{};
  float weight = 0;
};

/// Asking an empty list for anything throws `std::logic_error`.
template <class T>
struct WeightedList {
  WeightedList() = default;
  /// The seed is not used: picks come from the run's generator, so that a run repeats with its seed.
  WeightedList(int /*seed*/, std::vector<WeightedItem<T>> items) : list(std::move(items)) {}

  float GetTotalWeight() const {
    if (list.empty()) throw std::logic_error("WeightedList is empty");
    float total = 0;
    for (const WeightedItem<T>& entry : list) total += entry.weight;
    return total;
  }

  T GetRandomItem() const { return GetItem(Random::Range(0.f, GetTotalWeight())); }

  /// The item that a roll between 0 and the total weight lands on. Either end picks without regard to weight.
  T GetItem(float roll) const {
    const float total = GetTotalWeight();
    if (roll < 0 || roll > total) throw std::logic_error("Cannot return a random item from the WeightedList");
    // Summed in the same order as the total, so that rounding cannot carry a roll past the last item.
    float reached = 0;
    for (const WeightedItem<T>& entry : list) {
      reached += entry.weight;
      if (roll > 0 && roll < reached) return entry.item;
    }
    return list[Random::Range(0, static_cast<int>(list.size()))].item;
  }

  void Clear() { list.clear(); }

  std::vector<WeightedItem<T>> list;
};

}  // namespace drevomil
