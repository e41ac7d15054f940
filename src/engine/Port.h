/// A slot for something that other code provides: what a tier needs from a later one, or a platform service.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/PerRun.h"
#include "engine/assets/ComponentType.h"

namespace drevomil {

/// Holds the run's one implementation of an interface. The application or a test fills it after each launch.
///
///     inline constexpr Port<IHaptics> Haptics;     // Beside the interface.
///     Haptics.Install<LoggedHaptics>();            // In the wiring.
///     Haptics->Impact(Strength::Light);            // Everywhere else.
template <class Interface>
class Port {
 public:
  /// Makes an implementation that the run owns, in place of any earlier one.
  template <class Implementation, class... Args>
  Implementation& Install(Args&&... args) const {
    auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
    slot_->target = made;
    return *made;
  }
  /// Uses an implementation that outlives the run, such as a member of a test fixture.
  void Connect(Interface& implementation) const {
    slot_->target = std::shared_ptr<Interface>(&implementation, [](Interface*) {});
  }
  bool IsWired() const { return slot_.Exists() && slot_->target; }

  /// Using an empty port is a mistake in the wiring, and throws.
  Interface& operator*() const {
    if (!IsWired()) ThrowUnwired();
    return *slot_->target;
  }
  Interface* operator->() const { return &**this; }

 private:
  struct Slot {
    std::shared_ptr<Interface> target;
  };

  [[noreturn, gnu::noinline]] static void ThrowUnwired() {
    throw std::logic_error("nothing is wired to the port " + ClassName(typeid(Interface)));
  }

  static constexpr PerRun<Slot> slot_{};
};

}  // namespace drevomil
