/// The table of listeners behind an event bus.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventListener.h"

namespace drevomil {

/// Listeners and triggers of one event disagree about its arguments.
class EventException : public std::logic_error {
 public:
  explicit EventException(const std::string& message) : std::logic_error(message) {}
};

/// Events are known by name. A trigger calls the listeners in order of arrival, before it returns; an
/// exception ends only that listener's call. A listener added meanwhile is called too, and removing one that
/// has had its turn makes the dispatch skip the next.
class EventController {
 public:
  /// These two throw `EventException`, and change nothing, when the event's listeners take other arguments.
  /// With `clear` the listener replaces all others, whatever they take.
  void AddEventListener(std::string_view event, EventListener listener, bool clear = false);
  void SetEventListener(std::string_view event, EventListener listener);
  /// Removes the first one that is the same.
  void RemoveEventListener(std::string_view event, const EventListener& listener);

  /// Throws `EventException` when the listeners take other arguments.
  template <class... Args>
  void TriggerEvent(std::string_view event, Args&&... args) {
    [&](const auto&... values) {
      Dispatch(event, EventCall(std::tie(values...)));
    }(AsEventArgument(std::forward<Args>(args))...);
  }

  /// Forgets every event that is not permanent.
  void Cleanup();
  /// True from the first time that a listener is added or removed.
  bool ContainsEvent(std::string_view event) const { return listeners_.contains(event); }
  void MarkAsPermanent(std::string_view event) { permanentEvents_.emplace(event); }

 private:
  /// Shared, like its members, so that a dispatch keeps alive what a listener takes away under it.
  struct ListenerList {
    std::vector<std::shared_ptr<const EventListener>> members;
    int dispatches = 0;
  };

  ListenerList& ListOf(std::string_view event);
  ListenerList& CheckedList(std::string_view event, const EventListener& listener);
  void Dispatch(std::string_view event, const EventCall& call);

  std::map<std::string, std::shared_ptr<ListenerList>, std::less<>> listeners_;
  std::set<std::string> permanentEvents_;
};

}  // namespace drevomil
