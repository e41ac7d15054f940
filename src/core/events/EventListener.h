/// A listener of an event bus, and the arguments that it is called with, with their types put aside.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/ComponentType.h"
#include "engine/scene/Ref.h"

namespace drevomil {

/// A callback as the argument of an event. It may be empty.
using Action = std::function<void()>;

/// The type in which a value travels: any text as `std::string`, a component or scene object as its `Ref`,
/// and a lambda as an `Action`. Everything else stays as it is, so that an int never reaches a float
/// listener.
template <class Value>
decltype(auto) AsEventArgument(Value&& value) {
  using Plain = std::decay_t<Value>;
  if constexpr (std::is_same_v<Plain, std::string_view> || std::is_same_v<Plain, const char*>) {
    return std::string(value);
  } else if constexpr (std::is_pointer_v<Plain> && std::is_convertible_v<Plain, Entity*>) {
    return Ref(value);
  } else if constexpr (std::is_convertible_v<Plain*, Entity*>) {
    return Ref(&value);
  } else if constexpr (std::is_invocable_v<Plain>) {
    return Action(value);
  } else {
    return static_cast<const Plain&>(value);
  }
}

/// The arguments of one trigger.
struct EventCall {
  template <class... Args>
  explicit EventCall(const std::tuple<const Args&...>& values)
      : signature(&typeid(void(Args...))), arguments(&values), count(sizeof...(Args)) {
    if constexpr (sizeof...(Args) == 1) describe = &Describe<Args...>;
  }

  const std::type_info* signature;
  const void* arguments;
  int count;
  /// The text of a lone argument, for the log.
  std::string (*describe)(const void* arguments) = nullptr;

 private:
  template <class T>
  static std::string Describe(const void* arguments) {
    [[maybe_unused]] const T& value = std::get<0>(*static_cast<const std::tuple<const T&>*>(arguments));
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      return std::to_string(static_cast<std::conditional_t<std::is_enum_v<T>, int, T>>(value));
    } else {
      return ClassName(typeid(T));
    }
  }
};

/// Takes its arguments by value or by const reference. Two listeners are the same when they have the same
/// owner and the same function; for a lambda that is the same expression in the source.
class EventListener {
 public:
  /// Lives until it is removed.
  template <class Function>
  explicit EventListener(Function function) {
    Identify(function);
    Bind(std::function(std::move(function)));
  }

  /// `function` is a member function of the owner, or a lambda. The listener ends with an owner that is a
  /// component or a scene object; any other owner must remove it, or last for the run.
  template <class Owner, class Function>
  EventListener(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_base_of_v<Entity, Owner>) {
      owner_ = static_cast<const Entity*>(owner);
      lifetime_ = owner->GetLifetime();
    }
    Identify(function);
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Bind(OnObject(owner, function));
    } else {
      Bind(std::function(std::move(function)));
    }
  }
  template <class Owner, class Function>
  EventListener(const Ref<Owner>& owner, Function function) : EventListener(&*owner, std::move(function)) {}

  bool IsAlive() const { return !lifetime_ || lifetime_->IsAlive(); }
  const std::type_info& Signature() const { return *signature_; }
  bool IsSameAs(const EventListener& other) const {
    return owner_ == other.owner_ && lifetime_ == other.lifetime_ && *functionType_ == *other.functionType_ &&
           functionAddress_ == other.functionAddress_;
  }
  /// The call must have the listener's signature.
  void Invoke(const EventCall& call) const { invoke_(call.arguments); }

 private:
  template <class Owner, class Class, class Result, class... Args>
  static std::function<void(Args...)> OnObject(Owner* owner, Result (Class::*method)(Args...)) {
    return [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
  }
  template <class Owner, class Class, class Result, class... Args>
  static std::function<void(Args...)> OnObject(Owner* owner, Result (Class::*method)(Args...) const) {
    return [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
  }

  template <class Function>
  void Identify(const Function& function) {
    functionType_ = &typeid(Function);
    if constexpr (std::is_scalar_v<Function>) {
      static_assert(sizeof function <= sizeof functionAddress_);
      std::memcpy(functionAddress_.data(), &function, sizeof function);
    }
  }

  /// A listener may take a text as a view, too.
  template <class T>
  using Carried =
      std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

  template <class Result, class... Args>
  void Bind(std::function<Result(Args...)> function) {
    signature_ = &typeid(void(Carried<Args>...));
    invoke_ = [function = std::move(function)](const void* arguments) {
      std::apply(function, *static_cast<const std::tuple<const Carried<Args>&...>*>(arguments));
    };
  }

  std::function<void(const void* arguments)> invoke_;
  const std::type_info* signature_ = nullptr;
  const void* owner_ = nullptr;
  std::optional<Lifetime> lifetime_;
  const std::type_info* functionType_ = nullptr;
  std::array<char, 2 * sizeof(void*)> functionAddress_{};
};

}  // namespace drevomil
