/// The face of an event bus: the run's one table of listeners for a kind of key.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "core/events/EventController.h"
#include "engine/PerRun.h"
#include "engine/assets/EnumNames.h"

namespace drevomil {

/// A listener is given as `owner, &Owner::Method`, as `owner, lambda`, or as a function alone; see
/// `EventListener`, and `EventController` for the rules of a dispatch.
template <class TEvent, int kMaxArguments>
class EventBus {
 public:
  template <class... Listener>
  static void AddEventListener(TEvent event, Listener... listener) {
    controller_->AddEventListener(NameOf(event), EventListener(std::move(listener)...));
  }
  /// Replaces all listeners of the event.
  template <class... Listener>
  static void SetEventListener(TEvent event, Listener... listener) {
    controller_->SetEventListener(NameOf(event), EventListener(std::move(listener)...));
  }
  template <class... Listener>
  static void RemoveEventListener(TEvent event, Listener... listener) {
    controller_->RemoveEventListener(NameOf(event), EventListener(std::move(listener)...));
  }
  template <class... Args>
  static void TriggerEvent(TEvent event, Args&&... args) {
    static_assert(sizeof...(Args) <= kMaxArguments, "this bus carries fewer arguments");
    controller_->TriggerEvent(NameOf(event), std::forward<Args>(args)...);
  }

  static void Cleanup() { controller_->Cleanup(); }
  static bool ContainsEvent(TEvent event) { return controller_->ContainsEvent(NameOf(event)); }
  static void MarkAsPermanent(TEvent event) { controller_->MarkAsPermanent(NameOf(event)); }

 private:
  /// A type of its own, so that each bus has its own table.
  struct Controller : EventController {};

  static std::string_view NameOf(TEvent event) {
    if constexpr (std::is_enum_v<TEvent>) {
      return kEnumNames<TEvent>.at(static_cast<std::size_t>(event));
    } else {
      return event;
    }
  }

  static constexpr PerRun<Controller> controller_{};
};

}  // namespace drevomil
