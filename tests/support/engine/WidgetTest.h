/// Widgets on a canvas of their own, on a screen of a chosen size.
#pragma once

#include <string>

#include "engine/widgets/Painter.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Finger.h"

namespace drevomil {

class WidgetTest : public EngineTest {
 protected:
  /// One screen pixel to one canvas unit, unless a test asks for another screen.
  void OnLaunch() override { engine->SetScreenSize({1080, 1920}); }

  void SetScreen(Vector2Int size) {
    engine->SetScreenSize(size);
    Widgets::LayOut();
  }

  /// A canvas that holds the given children, laid out.
  Ref<SceneObject> Canvas(const std::string& children, const std::string& canvas = "{}") {
    const Ref<SceneObject> root =
        Build(R"({"components": {"Canvas": )" + canvas + R"(}, "children": [)" + children + "]}");
    Widgets::LayOut();
    return root;
  }

  static Rect ScreenRectOf(const Ref<SceneObject>& object) { return Widget::Of(*object).ScreenRect(); }
  static Ref<SceneObject> Find(std::string_view path) {
    const Ref<SceneObject> found = FindWidget(path);
    if (!found) ADD_FAILURE() << "no widget " << path;
    return found;
  }

  Finger finger{[this] { Step(); }};
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace drevomil
