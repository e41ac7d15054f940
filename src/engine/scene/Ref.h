/// Handles to scene objects and components that notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace drevomil {

/// Tells whether one entity still exists. The default one never does.
class Lifetime {
 public:
  bool IsAlive() const { return generations_[slot_] == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Entity;
  static Lifetime Begin();
  void End() const;

  static const std::uint32_t* generations_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// What a `Ref` can point at: a scene object or a component. Main thread only.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { lifetime_.End(); }

  Lifetime GetLifetime() const { return lifetime_; }

 protected:
  Entity() : lifetime_(Lifetime::Begin()) {}

 private:
  Lifetime lifetime_;
};

class NullRefError : public std::logic_error {
 public:
  NullRefError() : std::logic_error("a null or destroyed object was used") {}
  [[noreturn]] static void Throw();
};

/// Reads as null once its target is destroyed, and throws when used then. T may be an interface that a
/// component implements, and may be incomplete where the handle is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* entity)
      : target_(entity), lifetime_(entity ? entity->GetLifetime() : Lifetime()) {}
  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.Get()),
  lifetime_(other.GetLifetime()) {}
  /// For a part or an interface of the entity whose lifetime is given.
  Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(lifetime) {}

  /// Null when the target is gone. The pointer is good until the end of the frame.
  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  /// Null for a handle that was never set; throws for one whose target is gone, where "none" means
  /// something else, such as "at the root".
  T* IfSet() const {
    if (target_ && !lifetime_.IsAlive()) NullRefError::Throw();
    return target_;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) NullRefError::Throw();
    return target;
  }

  /// The same entity as another type; null when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), lifetime_};
  }
  Lifetime GetLifetime() const { return lifetime_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

template <class U>
Ref(U*) -> Ref<U>;

}  // namespace drevomil
