/*
 * Checks the two event buses, one keyed by name and the other by the GameEvents enum. A listener's
 * parameter types set the signature of its event, and later listeners and triggers have to match
 * it. Listeners may be tied to an owner, so that they fall silent when the owner is destroyed.
 * Both buses are static, and a relaunch starts the named one empty.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kEvent = "EventSomethingHappened";

/// Hears the event on its own component, so that it goes when the component does.
class Ear : public Component {
 public:
  void Hear(int value) { heard.push_back(value); }
  // Passing the component along with the method ties the listener to the component's life and lets
  // the same pair be used to remove it.
  void Listen() { EventDispatcher::AddEventListener(kEvent, this, &Ear::Hear); }

  std::vector<int> heard;
};

class EventBusTest : public CoreTest {
 public:
  // Public because the test bodies belong to derived classes, and C++ does not let those form
  // &EventBusTest::Nothing from a protected member.
  void Nothing() { calls.push_back("nothing"); }

  std::vector<std::string> calls;
};

TEST_F(EventBusTest, AnEventWithoutListenersDoesNothing) {
  EventDispatcher::TriggerEvent("EventNeverHeard");
  EXPECT_FALSE(EventDispatcher::ContainsEvent("EventNeverHeard"));
  // Removing from an event without listeners leaves it an empty list, which any trigger passes.
  EventDispatcher::RemoveEventListener(kEvent, [](int) {});
  EXPECT_TRUE(EventDispatcher::ContainsEvent(kEvent));
  // An empty list has no signature to compare with, so arguments of any types pass. For the same
  // reason a bool listener is accepted next, although the removal above named an int.
  EventDispatcher::TriggerEvent(kEvent, 1, 2.5f, "x");
  EXPECT_NO_THROW(EventDispatcher::AddEventListener(kEvent, [](bool) {}));
}

TEST_F(EventBusTest, ListenersHearTheArgumentsInOrderOfArrival) {
  const Ref<Ear> ear = Make<Ear>();
  ear->Listen();
  // The same pair is added a second time on purpose: duplicates are kept, and each is called.
  ear->Listen();
  EventDispatcher::AddEventListener(kEvent, this,
                                    [this](int value) { calls.push_back(std::to_string(value)); });
  EventDispatcher::TriggerEvent(kEvent, 7);
  EXPECT_THAT(ear->heard, ElementsAre(7, 7));
  EXPECT_THAT(calls, ElementsAre("7"));

  EventDispatcher::RemoveEventListener(kEvent, ear.Get(), &Ear::Hear);
  EventDispatcher::TriggerEvent(kEvent, 8);
  EXPECT_THAT(ear->heard, ElementsAre(7, 7, 8)) << "one removal takes out one of the two";
}

TEST_F(EventBusTest, TheTwoBusesKeepApartAndCarryUpToTheirArguments) {
  std::vector<std::string> heard;
  GameEventManager::AddEventListener(GameEvents::BattleStart, [&] { heard.push_back("typed"); });
  // The name is spelled like the enum value, yet triggering the enum event does not reach this
  // listener.
  EventDispatcher::AddEventListener("BattleStart", [&] { heard.push_back("named"); });
  GameEventManager::AddEventListener(GameEvents::StartSpinWheel,
                                     [&](SpinOrigin origin, const Action& yes, const Action&, bool flag) {
                                       if (origin == SpinOrigin::CoinAdd && flag) yes();
                                     });
  GameEventManager::TriggerEvent(GameEvents::BattleStart);
  // The listener takes four arguments, among them two callbacks. The second callback is empty, so
  // the listener must not call it without checking.
  GameEventManager::TriggerEvent(
      GameEvents::StartSpinWheel, SpinOrigin::CoinAdd, [&] { heard.push_back("spun"); }, Action(), true);
  EXPECT_THAT(heard, ElementsAre("typed", "spun"));
  // These pin the numeric values at both places, so inserting or reordering enumerators between
  // them shows up here.
  EXPECT_EQ(static_cast<int>(GameEvents::BattleStart), 1);
  EXPECT_EQ(static_cast<int>(GameEvents::LevelUpInfo), 15);
}

TEST_F(EventBusTest, AListenerWhoseComponentIsGoneIsNeverCalled) {
  const Ref<Ear> ear = Make<Ear>();
  ear->Listen();
  std::vector<int> heard;
  EventDispatcher::AddEventListener(kEvent, [&](int value) { heard.push_back(value); });
  // Destroyed without removing its listener.
  Destroy(&ear->Object());
  // The destruction takes effect in this step. The listener was not removed by hand, so the
  // trigger has to notice by itself that the owner is gone.
  Step();
  EventDispatcher::TriggerEvent(kEvent, 3);
  EXPECT_THAT(heard, ElementsAre(3));
  // Nor does a dead listener keep one of other arguments out.
  const Ref<Ear> other = Make<Ear>();
  EventDispatcher::AddEventListener("EventOther", other.Get(), &Ear::Hear);
  Destroy(&other->Object());
  Step();
  // The dead listener took an int. It no longer counts towards the signature, so one without
  // arguments is accepted.
  EXPECT_NO_THROW(EventDispatcher::AddEventListener("EventOther", [] {}));
}

// A dispatch walks the list as it is at each step: newcomers are called, and removing one that has had
// its turn shifts the next one into it.
TEST_F(EventBusTest, ChangesDuringADispatchFollowTheList) {
  // The name is copied into the returned closure, since the parameter is gone by the time the
  // event fires.
  const auto log = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
  const auto remover = [this] {
    calls.push_back("remover");
    // The dispatch is at index 1 when this takes out index 0. "skipped" moves down to index 1, and
    // the dispatch goes on to index 2, where "adder" now stands.
    EventDispatcher::RemoveEventListener(kEvent, this, &EventBusTest::Nothing);
  };
  EventDispatcher::AddEventListener(kEvent, this, &EventBusTest::Nothing);
  EventDispatcher::AddEventListener(kEvent, remover);
  EventDispatcher::AddEventListener(kEvent, log("skipped"));
  EventDispatcher::AddEventListener(kEvent, [&, log] {
    calls.push_back("adder");
    EventDispatcher::AddEventListener(kEvent, log("newcomer"));
    // Tables may be rebuilt under the dispatch.
    for (int i = 0; i < 50; ++i) EventDispatcher::AddEventListener("Event" + std::to_string(i), [] {});
    // This drops the very event being dispatched while "newcomer" still waits for its turn, so the
    // dispatch must keep hold of its list after the table has let it go.
    EventDispatcher::Cleanup();
  });
  EventDispatcher::TriggerEvent(kEvent);
  EXPECT_THAT(calls, ElementsAre("nothing", "remover", "adder", "newcomer"));
  EXPECT_FALSE(EventDispatcher::ContainsEvent(kEvent));
}

TEST_F(EventBusTest, ListenersOfOtherArgumentsAreRefusedWithTheirTypes) {
  EventDispatcher::AddEventListener(kEvent, [](bool) {});
  try {
    EventDispatcher::AddEventListener(kEvent, [](int) {});
    // FAIL returns from the test, so nothing below runs if the mismatch was let through.
    FAIL() << "no exception";
  } catch (const EventException& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("Attempting to add listener with inconsistent signature for event type "
                          "EventSomethingHappened. Current listeners have type void (bool) and "
                          "listener being added has type void (int)"));
  }
  // With a listener present, removal checks the signature too, unlike removal from an empty event.
  EXPECT_THROW(EventDispatcher::RemoveEventListener(kEvent, [](int) {}), EventException);

  std::vector<bool> heard;
  EventDispatcher::AddEventListener(kEvent, [&](bool value) { heard.push_back(value); });
  try {
    EventDispatcher::TriggerEvent(kEvent, 1);
    FAIL() << "no exception";
  } catch (const EventException& error) {
    EXPECT_STREQ(error.what(),
                 "Triggering event 'EventSomethingHappened' but listeners have a different signature.");
  }
  EventDispatcher::TriggerEvent(kEvent, true);
  EXPECT_THAT(heard, ElementsAre(true)) << "the refused listener was not added";

  // Setting replaces the bool listeners together with their signature, which is why two ints are
  // accepted right after.
  EventDispatcher::SetEventListener(kEvent, [](int, int) {});
  EXPECT_NO_THROW(EventDispatcher::TriggerEvent(kEvent, 1, 2));
}

TEST_F(EventBusTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
  int heard = 0;
  EventDispatcher::AddEventListener(kEvent, [](int, int) { throw std::runtime_error("bad pair"); });
  EventDispatcher::AddEventListener(kEvent, [&](int, int) { ++heard; });
  // Throws a plain int, so catching std::exception alone would let it escape from the trigger.
  EventDispatcher::AddEventListener("EventOne", [](int) { throw 5; });
  EventDispatcher::TriggerEvent(kEvent, 1, 2);
  EventDispatcher::TriggerEvent("EventOne", 42);
  EXPECT_EQ(heard, 1);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  // The std::exception is logged starting with its own message, while the thrown int has none to
  // offer and its entry starts with the event's name and argument.
  EXPECT_THAT(errors[0], testing::StartsWith("bad pair\n"));
  EXPECT_THAT(errors[1], testing::StartsWith("Event:EventOne, 42 ==> "));
}

TEST_F(EventBusTest, CleanupKeepsOnlyPermanentEvents) {
  EventDispatcher::AddEventListener("EventKept", [] {});
  EventDispatcher::MarkAsPermanent("EventKept");
  EventDispatcher::AddEventListener("EventDropped", [] {});
  EventDispatcher::Cleanup();
  EXPECT_TRUE(EventDispatcher::ContainsEvent("EventKept"));
  EXPECT_FALSE(EventDispatcher::ContainsEvent("EventDropped"));
}

TEST_F(EventBusTest, EachRunStartsWithoutListeners) {
  EventDispatcher::AddEventListener(kEvent, [] {});
  Relaunch();
  EXPECT_FALSE(EventDispatcher::ContainsEvent(kEvent));
  // The signature is forgotten as well: a listener taking an int is accepted where one without
  // arguments stood before the relaunch.
  EXPECT_NO_THROW(EventDispatcher::AddEventListener(kEvent, [](int) {}));
}

}  // namespace
}  // namespace drevomil
