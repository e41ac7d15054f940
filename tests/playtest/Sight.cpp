/*
 * Answers what can be seen and pressed by querying the live widget tree anew on each call; nothing
 * is kept between calls. The searches differ in how they pick candidates, by path, name, part of a
 * name or button component, but all of them pass each candidate through `CanPress`, so its rule
 * holds for every widget they return.
 */
#include "playtest/Sight.h"

#include <algorithm>
#include <cctype>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"
#include "support/engine/Finger.h"

namespace drevomil::playtest {
namespace {

/// The mark that a button for a rewarded video carries.
constexpr std::string_view kVideoMark = "Mark";

}  // namespace

bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }

Ref<SceneObject> Shown(std::string_view path) { return FindWidget(path); }

bool CanPress(const Ref<SceneObject>& widget) {
  if (!IsShown(widget)) return false;
  // A widget without a `Button` is judged by reach alone, while a disabled button fails even when
  // a finger could land on it.
  if (const Ref<Button> button = widget->GetComponent<Button>()) {
    if (!button->interactable || !button->IsEnabled()) return false;
  }
  return ReachablePoint(widget).has_value();
}

Ref<SceneObject> FirstPressable(std::span<const std::string_view> paths) {
  for (const std::string_view path : paths) {
    for (const Ref<SceneObject>& widget : FindWidgets(path)) {
      if (CanPress(widget)) return widget;
    }
  }
  return nullptr;
}

// The order of names outranks the hierarchy: with "Close" before "Back", a pressable "Close" wins
// even if the walk meets "Back" first.
Ref<SceneObject> PressableNamed(const Ref<SceneObject>& root, std::span<const std::string_view> names) {
  if (!IsShown(root)) return nullptr;
  for (const std::string_view name : names) {
    Ref<SceneObject> found;
    root->Walk(
        [&](SceneObject& object) {
          // The walk goes on after a match, so `found` is tested first to keep the earliest one.
          if (!found && object.Name() == name && CanPress(Ref<SceneObject>(&object))) found = &object;
        },
        Search::Active);
    if (found) return found;
  }
  return nullptr;
}

Ref<SceneObject> PressableLike(const Ref<SceneObject>& root, std::span<const std::string_view> words,
                               std::span<const Ref<SceneObject>> skip) {
  if (!IsShown(root)) return nullptr;
  const auto lower = [](std::string_view text) {
    std::string low(text);
    // `std::tolower` is undefined for negative values other than EOF, hence the unsigned parameter
    // for bytes above 127.
    std::ranges::transform(low, low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
  };
  for (const std::string_view word : words) {
    const std::string wanted = lower(word);
    Ref<SceneObject> found;
    root->Walk(
        [&](SceneObject& object) {
          if (found || !object.GetComponent<Button>()) return;
          if (lower(object.Name()).find(wanted) == std::string::npos) return;
          // Null entries in `skip` exclude nothing, so a caller may pass a panel that does not
          // exist.
          const bool skipped = std::ranges::any_of(
              skip, [&](const Ref<SceneObject>& away) { return away && object.IsWithin(*away); });
          if (!skipped && CanPress(Ref<SceneObject>(&object))) found = &object;
        },
        Search::Active);
    if (found) return found;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> PressableButtons(const Ref<SceneObject>& root, bool plainOnly) {
  std::vector<Ref<SceneObject>> found;
  if (!IsShown(root)) return found;
  root->Walk(
      [&](SceneObject& object) {
        if (!object.GetComponent<Button>()) return;
        if (plainOnly && object.Find(kVideoMark)) return;
        const Ref<SceneObject> widget(&object);
        if (CanPress(widget)) found.push_back(widget);
      },
      Search::Active);
  return found;
}

Ref<SceneObject> AdvertOnScreen() {
  for (const Ref<Canvas>& canvas : WidgetTree::Roots()) {
    // An advert is recognised by its visible countdown, but the canvas's own object is returned,
    // so that a caller can search the whole advert.
    const Ref<SceneObject> countdown = canvas->Object().Find("Frame/Screen/Countdown");
    if (IsShown(countdown)) return Ref<SceneObject>(&canvas->Object());
  }
  return nullptr;
}

Rect ScreenRectOf(const Ref<SceneObject>& widget) { return Widget::Of(*widget).ScreenRect(); }

}  // namespace drevomil::playtest
