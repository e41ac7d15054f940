#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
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
  std::vector<std::string> seen;
};

using UtilitiesTest = MenuTest;

TEST_F(UtilitiesTest, ThePassThroughHandsOnOnlyTheKindItIsBoundTo) {
  const Ref<PassEvent> pass = Make<PassEvent>();
  const Ref<Counting> target = Make<Counting>();
  const PointerEvent event;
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
  EXPECT_EQ(target->seen, (std::vector<std::string>{"click", "drag", "down"}));
}

TEST_F(UtilitiesTest, TheFrameTimeSettlesAtTheFrameRate) {
  OpenMenu();
  Advance(3);
  EXPECT_EQ(TextOf("Menu/Fps"), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace drevomil

namespace drevomil {
namespace {

TEST_F(UtilitiesTest, ACanvasMatchesTheHeightOnlyOnScreensWiderThanItsReference) {
  const Ref<SceneObject> root = Build(R"({"components": {"Canvas": {}, "UIScaler": {}}})");
  const Ref<Canvas> canvas = root->GetComponent<Canvas>();
  EXPECT_EQ(canvas->match, 0.f);
  engine->SetScreenSize({1920, 1080});
  Step();
  EXPECT_EQ(canvas->match, 1.f);
  engine->SetScreenSize({1080, 1920});
  Step();
  EXPECT_EQ(canvas->match, 0.f);
}

TEST_F(UtilitiesTest, ParticlesShrinkOnScreensNarrowerThanTheDesign) {
  const char* const kEffect = R"({"components": {"Widget": {}, "UIParticleScale": {}},
      "children": [{"name": "Sparks", "scale": 2, "components": {"ParticleSystem": {}}}]})";
  const auto scaleOn = [&](Vector2Int screen) {
    engine->SetScreenSize(screen);
    const Ref<SceneObject> effect = Build(kEffect);
    Step();
    return effect->Find("Sparks")->LocalScale().x;
  };
  EXPECT_FLOAT_EQ(scaleOn({1080, 2400}), 2 * 0.8f);
  EXPECT_FLOAT_EQ(scaleOn({1080, 1920}), 2);
  EXPECT_FLOAT_EQ(scaleOn({1920, 1080}), 2);
}

}  // namespace
}  // namespace drevomil
