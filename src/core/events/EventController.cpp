/*
 * Keeps a list of listeners under each event name and calls them when the event is triggered.
 * Adding and removing both go through CheckedList, which creates a missing list and holds the
 * living listeners to one signature. Dispatch shares ownership of the list and of the listener it
 * is calling, so a listener may add, remove or clean up while the dispatch runs.
 */
#include "core/events/EventController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"

namespace drevomil {
namespace {

std::string FullName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so std::free must release it. On failure it
  // gives null, and the mangled name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

/// An exception carries no stack trace, so its type and the event say where it came from.
void LogFailure(std::string_view event, const EventCall& call, const std::exception& error) {
  const std::string type = FullName(typeid(error));
  if (call.count == 0) {
    Log::Error("{} in a listener of {}|{}", type, event, error.what());
  } else if (call.count == 1) {
    // `describe` is set only for a lone argument; with any other count it is a null pointer.
    Log::Error("Event:{}, {} ==> {}: {}", event, call.describe(call.arguments), type, error.what());
  } else {
    Log::Error("{}\n{} in a listener of {}", error.what(), type, event);
  }
}

// Holds the count up for the length of a scope, and lowers it even when an EventException leaves
// the dispatch.
class ScopedCount {
 public:
  explicit ScopedCount(int& count) : count_(++count) {}
  ScopedCount(const ScopedCount&) = delete;
  ~ScopedCount() { --count_; }

 private:
  int& count_;
};

}  // namespace

void EventController::AddEventListener(std::string_view event, EventListener listener, bool clear) {
  // Listeners that are about to be replaced have no say in the arguments.
  if (clear) ListOf(event).members.clear();
  auto& members = CheckedList(event, listener).members;
  members.push_back(std::make_shared<const EventListener>(std::move(listener)));
}

void EventController::SetEventListener(std::string_view event, EventListener listener) {
  AddEventListener(event, std::move(listener), true);
}

void EventController::RemoveEventListener(std::string_view event, const EventListener& listener) {
  auto& members = CheckedList(event, listener).members;
  const auto found =
      std::ranges::find_if(members, [&](const auto& member) { return member->IsSameAs(listener); });
  if (found != members.end()) members.erase(found);
}

void EventController::Cleanup() {
  std::erase_if(listeners_, [&](const auto& entry) { return !permanentEvents_.contains(entry.first); });
}

EventController::ListenerList& EventController::CheckedList(std::string_view event,
                                                            const EventListener& listener) {
  ListenerList& list = ListOf(event);
  // Dropping the dead would shift the living under a running dispatch.
  if (list.dispatches == 0)
    std::erase_if(list.members, [](const auto& member) { return !member->IsAlive(); });

  // During a dispatch the dead may still stand first, and their signature no longer binds a new
  // listener.
  const auto first = std::ranges::find_if(list.members, &EventListener::IsAlive);
  if (first != list.members.end() && (*first)->Signature() != listener.Signature()) {
    throw EventException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current "
                    "listeners have type {} and listener being added has type {}",
                    event, FullName((*first)->Signature()), FullName(listener.Signature())));
  }
  return list;
}

EventController::ListenerList& EventController::ListOf(std::string_view event) {
  std::shared_ptr<ListenerList>& list = listeners_[std::string(event)];
  if (!list) list = std::make_shared<ListenerList>();
  return *list;
}

void EventController::Dispatch(std::string_view event, const EventCall& call) {
  const auto found = listeners_.find(event);
  // A lookup, not ListOf, so that a trigger creates no entry for ContainsEvent to report.
  if (found == listeners_.end()) return;
  const std::shared_ptr<ListenerList> list = found->second;
  const ScopedCount dispatching(list->dispatches);
  // An index stays usable when a listener makes the vector grow; an iterator would not. With A, B
  // and C, if A removes itself at 0, B moves to 0 and the loop goes on with C at 1.
  for (std::size_t i = 0; i < list->members.size(); ++i) {
    const std::shared_ptr<const EventListener> listener = list->members[i];
    if (!listener->IsAlive()) continue;
    // Invoke casts the untyped arguments by this signature, so a mismatch must not get that far.
    // Thrown outside the try block, the exception reaches the caller of the trigger.
    if (listener->Signature() != *call.signature) {
      throw EventException(
          fmt::format("Triggering event '{}' but listeners have a different signature.", event));
    }
    try {
      listener->Invoke(call);
    } catch (const std::exception& error) {
      LogFailure(event, call, error);
    } catch (...) {
      LogFailure(event, call, std::runtime_error("an exception of unknown type"));
    }
  }
}

}  // namespace drevomil
