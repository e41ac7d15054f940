/*
 * Raises an int event on a Probe and checks its two kinds of receivers: bindings, which pair a
 * target component with a function taking an Argument, and listeners, which are added in the name
 * of an owner object.
 */
#include "engine/scene/Event.h"

#include <gmock/gmock.h>

#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

class EventTest : public ProbeTest {};

TEST_F(EventTest, ListenersHearInTurnAndAFailingOneStopsNoOther) {
  const Ref<Probe> probe = Make<Probe>();
  probe->onSignal.bindings.push_back({probe, [](Component& target, const Argument& value) {
                                        static_cast<Probe&>(target).Signal(std::get<int>(value));
                                      }});
  const Ref<SceneObject> first = SceneObject::Create("First");
  const Ref<SceneObject> second = SceneObject::Create("Second");
  std::vector<std::string> heard;
  probe->onSignal.Add(first, [&](int value) { heard.push_back("first " + std::to_string(value)); });
  probe->onSignal.Add(second, [](int) { throw std::runtime_error("deaf"); });
  probe->onSignal.Add(second, [&](int value) {
    heard.push_back("second " + std::to_string(value));
    // Whoever is added while it is raised hears only the next one.
    probe->onSignal.Add(first, [&](int late) { heard.push_back("late " + std::to_string(late)); });
  });

  // The exception is reported as an error, and the listener after the throwing one is still
  // called.
  probe->onSignal(1);
  ExpectError("event: deaf");
  EXPECT_THAT(heard, ElementsAre("first 1", "second 1"));
  EXPECT_THAT(probe->signals, ElementsAre(1));

  heard.clear();
  // Drops both of this owner's listeners, the throwing one and the one that adds more, so "late"
  // was added once and is heard once.
  probe->onSignal.Remove(second);
  probe->onSignal(2);
  EXPECT_THAT(heard, ElementsAre("first 2", "late 2"));

  heard.clear();
  probe->onSignal.RemoveAllListeners();
  probe->onSignal(3);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_THAT(probe->signals, ElementsAre(1, 2, 3)) << "the bindings stay";
}

}  // namespace
}  // namespace drevomil
