/// What a player sees of the interface: which widgets are shown, which of them a finger can reach and
/// which of those can be pressed. A widget that something covers is not reachable, as on a screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace drevomil::playtest {

bool IsShown(const Ref<SceneObject>& object);
/// A shown object at the end of that path (see `FindWidget`); null when there is none.
Ref<SceneObject> Shown(std::string_view path);
/// Whether a finger that lands on it reaches it, and it answers: an interactable control, or a widget
/// that takes pointers.
bool CanPress(const Ref<SceneObject>& widget);
/// The first pressable one of those paths.
Ref<SceneObject> FirstPressable(std::span<const std::string_view> paths);
inline Ref<SceneObject> FirstPressable(std::initializer_list<std::string_view> paths) {
  return FirstPressable(std::span<const std::string_view>(paths.begin(), paths.size()));
}
/// The first pressable object at or under `root` with one of those names, tried in their order.
Ref<SceneObject> PressableNamed(const Ref<SceneObject>& root, std::span<const std::string_view> names);
/// The first pressable button at or under `root` whose name holds one of those words, in any case, tried in
/// their order; what lies under `skip` is left out.
Ref<SceneObject> PressableLike(const Ref<SceneObject>& root, std::span<const std::string_view> words,
                               std::span<const Ref<SceneObject>> skip = {});
/// The pressable buttons at or under `root`, in the order of the hierarchy. A plain one has no video mark.
std::vector<Ref<SceneObject>> PressableButtons(const Ref<SceneObject>& root, bool plainOnly);
/// The root of the advert placeholder on screen; null when none is.
Ref<SceneObject> AdvertOnScreen();
/// The widget's rectangle on the screen.
Rect ScreenRectOf(const Ref<SceneObject>& widget);

}  // namespace drevomil::playtest
