/// A store that hands out its own integer keys, and finds a value by plain indexing.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace drevomil {

/// A negative key is simply absent. An empty slot reads as `T{}`.
template <class T>
class IntDictionary {
 public:
  /// Freed keys are handed out again only from this many slots on, so that a stale key seldom finds a value.
  static constexpr int reuseThreshold = 10000;

  /// Walks the filled slots by rising key. The store may change meanwhile.
  class Iterator {
   public:
    explicit Iterator(const IntDictionary& store) : store_(&store) { ++*this; }

    T operator*() const { return (*store_)[key_]; }
    Iterator& operator++() {
      do ++key_;
      while (key_ < store_->Capacity() && !store_->HasValue(key_));
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return key_ >= store_->Capacity(); }

   private:
    const IntDictionary* store_;
    int key_ = -1;
  };

  explicit IntDictionary(int collectionSize = 0) {
    values_.reserve(collectionSize);
    filled_.reserve(collectionSize);
  }

  /// Gives the value's key.
  int Add(T value) {
    int key = Capacity();
    if (key >= reuseThreshold && !freeKeys_.empty()) {
      key = freeKeys_.back();
      freeKeys_.pop_back();
    }
    Store(key, std::move(value));
    return key;
  }
  /// Replaces what the slot holds, and grows the store to reach it.
  void Add(int key, T value) {
    if (key < 0) return;
    std::erase(freeKeys_, key);
    Store(key, std::move(value));
  }
  void Remove(int key) {
    if (!HasValue(key)) return;
    values_[key] = T{};
    filled_[key] = false;
    freeKeys_.push_back(key);
    --amount_;
  }
  void Clear() {
    values_.clear();
    filled_.clear();
    freeKeys_.clear();
    amount_ = 0;
  }

  bool HasValue(int key) const { return key >= 0 && key < Capacity() && filled_[key]; }
  /// Const, so that assigning to it cannot pass for `Add`.
  const T operator[](int key) const { return HasValue(key) ? values_[key] : T{}; }
  bool TryGetValue(int key, T& value) const {
    value = (*this)[key];
    return HasValue(key);
  }

  /// Slots, filled or not.
  int Capacity() const { return static_cast<int>(values_.size()); }
  /// Filled slots.
  int Amount() const { return amount_; }
  /// Copies, by key, empty slots included.
  std::vector<T> Values() const { return values_; }
  std::vector<bool> HasValues() const { return filled_; }

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  void Store(int key, T value) {
    if (key >= Capacity()) {
      values_.resize(key + 1u);
      filled_.resize(key + 1u);
    }
    if (!filled_[key]) ++amount_;
    values_[key] = std::move(value);
    filled_[key] = true;
  }

  std::vector<T> values_;
  std::vector<bool> filled_;
  /// Last freed, first reused.
  std::vector<int> freeKeys_;
  int amount_ = 0;
};

}  // namespace drevomil
