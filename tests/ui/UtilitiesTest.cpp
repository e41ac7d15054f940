/*
 * Tests two small helpers: the component that passes pointer events on to a bound target, and the
 * frame time display. The first test calls the handlers directly and reads the target's log; the
 * second lets the menu run and reads its label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Pointer.h"
#include "support/ui/MenuTest.h"
#include "ui/common/PassEvent.h"

namespace drevomil {
namespace {

/// A control that counts what reaches it.
class Counting : public Component, public ClickHandler, public DragHandler, public PressHandler {
 public:
  static void Describe(Schema&) {}
  void OnPointerClick(const PointerEvent&) override { seen.push_back("click"); }
  void OnDrag(const PointerEvent&) override { seen.push_back("drag"); }
  void OnPointerDown(const PointerEvent&) override { seen.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { seen.push_back("up"); }
  // Keeps the order of arrival, so one comparison shows both what came through and when.
  std::vector<std::string> seen;
};

using UtilitiesTest = MenuTest;

TEST_F(UtilitiesTest, ThePassThroughHandsOnOnlyTheKindItIsBoundTo) {
  const Ref<PassEvent> pass = Make<PassEvent>();
  const Ref<Counting> target = Make<Counting>();
  const PointerEvent event;
  // One round sends each kind once, whatever the binding is.
  const auto all = [&] {
    pass->OnPointerClick(event);
    pass->OnDrag(event);
    pass->OnPointerDown(event);
  };
  all();
  pass->Bind(GuideObjectEventType::Click, Ref<SceneObject>(&target->Object()));
  all();
  pass->Bind(GuideObjectEventType::Drag, Ref<SceneObject>(&target->Object()));
  all();
  pass->Bind(GuideObjectEventType::Pointer, Ref<SceneObject>(&target->Object()));
  all();
  pass->Bind(GuideObjectEventType::Click, nullptr);
  all();
  // Five rounds make fifteen calls, of which three arrive. The round before any binding and the
  // one bound to null deliver nothing.
  EXPECT_EQ(target->seen, (std::vector<std::string>{"click", "drag", "down"}));
}

TEST_F(UtilitiesTest, TheFrameTimeSettlesAtTheFrameRate) {
  OpenMenu();
  // The label needs some running time to settle; at 60 frames a second one frame takes 1000 / 60,
  // about 16.7 ms.
  Advance(3);
  EXPECT_EQ(TextOf("Menu/Fps"), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace drevomil
