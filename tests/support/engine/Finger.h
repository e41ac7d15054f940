/// Finds widgets and touches them as a player would: through the input, and only where they can be reached.
///
/// A path is names joined by slashes. The last is the widget's own, and the others are among its ancestors,
/// in order: "Shop/Buy" finds Canvas/Shop/Frame/Body/Buy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace drevomil {

/// The active objects on that path, in the order of the hierarchy.
std::vector<Ref<SceneObject>> FindWidgets(std::string_view path);
/// The first of them; null when there is none.
Ref<SceneObject> FindWidget(std::string_view path);
/// That of the first active `Text` at or under the widget. Throws when there is none.
std::string TextOf(std::string_view path);
/// A screen point at which a finger lands on the widget or on something under it in the hierarchy; none
/// when it is hidden, clipped away or covered.
std::optional<Vector2> ReachablePoint(Ref<SceneObject> widget);
Vector2 ScreenCenter(Ref<SceneObject> widget);

/// What takes a widget throws `std::runtime_error` when that cannot be reached, and says what is in the way.
class Finger {
 public:
  /// `step` runs one frame.
  explicit Finger(std::function<void()> step, int id = 0) : step_(std::move(step)), id_(id) {}

  void Tap(std::string_view path);
  void Tap(Ref<SceneObject> widget);
  void TapAt(Vector2 screenPoint);
  /// `offset` is in screen pixels. It lets go on the move, so a scroll view glides on.
  void Drag(std::string_view path, Vector2 offset, int frames = 10);
  /// Turns the wheel over the scroll view around the widget, until the widget is in view.
  void ScrollTo(Ref<SceneObject> widget);

  /// Each takes one frame.
  void Press(Vector2 screenPoint);
  void MoveTo(Vector2 screenPoint);
  void Release();

 private:
  std::function<void()> step_;
  int id_;
  Vector2 position_{0};
};

}  // namespace drevomil
