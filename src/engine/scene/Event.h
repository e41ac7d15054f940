/// Something that a component announces, such as a click. Content and code can both listen.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Component;

/// What an operation that content binds is called with.
using Argument = std::variant<std::monostate, bool, int, float>;

/// A call that content has bound to an event.
struct Binding {
  Ref<Component> target;
  std::function<void(Component&, const Argument&)> operation;
  /// Without one the operation gets the event's value.
  Argument constant;
};

/// Carries at most one value. Bindings are called first, then listeners in order of arrival; an
/// exception ends only the one call.
template <class... Value>
class Event {
 public:
  /// The listener ends with its owner.
  void Add(Ref<Entity> owner, std::function<void(Value...)> listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
    listeners_.push_back({owner, std::move(listener)});
  }
  void Remove(Ref<Entity> owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
  }
  /// Removes what code has added; the bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }

  void operator()(Value... value) const {
    const std::vector<Listener> listeners = listeners_;
    if constexpr (std::is_constructible_v<Argument, Value...>) {
      for (const Binding& binding : bindings) {
        if (!binding.target) continue;
        const Argument argument = binding.constant.index() ? binding.constant : Argument(value...);
        Log::Guard("event", [&] { binding.operation(*binding.target, argument); });
      }
    }
    for (const Listener& listener : listeners) {
      if (listener.owner) Log::Guard("event", [&] { listener.call(value...); });
    }
  }

  std::vector<Binding> bindings;

 private:
  struct Listener {
    Ref<Entity> owner;
    std::function<void(Value...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace drevomil
