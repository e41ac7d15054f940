/// The live battle objects of one class, known by the instance id of their scene object.
///
///     for (Ref<Agent> actor : BatchPool<Agent>::All()) actor->OnHurt(...);
#pragma once

#include <iterator>
#include <vector>

#include "core/batch/BatchRegistry.h"
#include "engine/PerRun.h"

namespace drevomil {

template <class T>
class BatchPool {
 public:
  /// Visits the members in order of registration, without copying them. The loop may kill and spawn freely:
  /// one that leaves before its turn is passed over, and one that joins meanwhile waits for the next walk.
  /// Never keep a walk across a routine's wait.
  class Walk {
   public:
    class Iterator {
     public:
      explicit Iterator(const std::vector<BatchRegistry::Slot>& slots) : slots_(&slots), end_(slots.size()) {
        SkipHoles();
      }

      Ref<T> operator*() const {
        const Ref<BatchBehaviour>& member = (*slots_)[index_].member;
        return {static_cast<T*>(member.Get()), member.GetLifetime()};
      }
      Iterator& operator++() {
        ++index_;
        SkipHoles();
        return *this;
      }
      bool operator==(std::default_sentinel_t) const { return index_ == end_; }

     private:
      void SkipHoles() {
        while (index_ < end_ && !(*slots_)[index_].member) ++index_;
      }

      const std::vector<BatchRegistry::Slot>* slots_;
      std::size_t index_ = 0;
      std::size_t end_;
    };

    Walk() { registry_->BeginWalk(); }
    Walk(const Walk&) = delete;
    ~Walk() { registry_->EndWalk(); }

    Iterator begin() const { return Iterator(registry_->Slots()); }
    std::default_sentinel_t end() const { return {}; }
  };

  /// Takes the place of any member on the same scene object.
  static void Register(Ref<T> member) { registry_->Register(*member); }
  static void Unregister(Ref<T> member) { Remove(member->Object().InstanceId()); }
  static void Remove(int key) { registry_->Remove(key); }
  /// Calls `ForceDespawn` once on every member, then forgets them all.
  static void Clear() { registry_->Clear(); }

  static Walk All() { return {}; }
  /// A copy, in the order of `All`.
  static std::vector<int> Keys() { return registry_->Keys(); }
  static int Count() { return registry_->Count(); }
  static Ref<T> Get(int key) { return static_cast<T*>(registry_->Get(key)); }
  static Ref<T> Get(Ref<SceneObject> object) { return object ? Get(object->InstanceId()) : nullptr; }

 private:
  /// A type of its own, so that each class has its own registry.
  struct Registry : BatchRegistry {};

  static constexpr PerRun<Registry> registry_{};
};

}  // namespace drevomil
