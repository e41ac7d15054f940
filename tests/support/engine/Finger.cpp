/*
 * Looks widgets up by path, finds a point where a touch would land on them, and injects touch or
 * wheel input there. Each injection is followed by a call of `step_`, which lets the engine handle
 * it before the next one. `position_` keeps the last point of the finger, as the end of a touch
 * has to be reported from there. Lookups by path throw when there is no active match, so a test
 * stops at the missing widget.
 */
#include "support/engine/Finger.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/Widgets.h"
#include "engine/window/Input.h"

namespace drevomil {
namespace {

/// Points tried across a widget, as fractions of its rectangle; the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
constexpr int kMostWheelTurns = 200;

// Empty names are dropped, so "Shop//Buy/" gives Shop and Buy. A missing slash makes `end` the
// path's size, and the next `start` lies past it, which ends the loop.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

/// Whether the names before the last are found among the object's ancestors, in order.
bool AncestorsMatch(const SceneObject& object, std::span<const std::string_view> names) {
  // Goes upwards from the parent, matching the last name first and passing over objects that do
  // not match. For Shop/Frame under Canvas/Shop/Frame/Body, `wanted` stays 2 at Body, drops to 1
  // at Frame and to 0 at Shop.
  std::size_t wanted = names.size();
  for (Ref<SceneObject> above = object.Parent(); above && wanted > 0; above = above->Parent()) {
    if (above->Name() == names[wanted - 1]) --wanted;
  }
  return wanted == 0;
}

std::string Describe(const Ref<SceneObject>& object) { return object ? object->Path() : "nothing"; }

Ref<SceneObject> Require(std::string_view path) {
  const Ref<SceneObject> widget = FindWidget(path);
  if (!widget) throw std::runtime_error(fmt::format("there is no active widget {}", path));
  return widget;
}

}  // namespace

std::vector<Ref<SceneObject>> FindWidgets(std::string_view path) {
  const std::vector<std::string_view> names = SplitPath(path);
  std::vector<Ref<SceneObject>> found;
  // Also keeps `names.size() - 1` below from wrapping round when the path is empty or only
  // slashes.
  if (names.empty()) return found;
  const std::span<const std::string_view> ancestors(names.data(), names.size() - 1);
  for (const Ref<Canvas>& canvas : WidgetTree::Roots()) {
    canvas->Object().Walk(
        [&](SceneObject& object) {
          if (object.IsActiveInHierarchy() && object.Name() == names.back() &&
              AncestorsMatch(object, ancestors)) {
            found.emplace_back(&object);
          }
        },
        Search::Active);
  }
  return found;
}

Ref<SceneObject> FindWidget(std::string_view path) {
  const std::vector<Ref<SceneObject>> all = FindWidgets(path);
  return all.empty() ? nullptr : all.front();
}

std::string TextOf(std::string_view path) {
  const Ref<Text> text = Require(path)->GetComponentInChildren<Text>();
  if (!text) throw std::runtime_error(fmt::format("{} shows no text", path));
  return text->GetText();
}

std::optional<Vector2> ReachablePoint(Ref<SceneObject> widget) {
  if (!widget || !widget->IsActiveInHierarchy()) return std::nullopt;
  // Pending layout changes are applied first, so that the rectangle and the hit tests agree with
  // what the next frame shows.
  Widgets::LayOut();
  const Rect rect = Widget::Of(*widget).ScreenRect();
  // Tries up to 25 points, the centre first and then the rest of the middle row, so a widget that
  // is partly covered can still be touched at a free spot.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vector2 point = rect.min + rect.Size() * Vector2(x, y);
      const Ref<SceneObject> hit = Widgets::HitTest(point);
      // A hit on a child counts, such as the label on a button. A hit on anything else means that
      // this point is covered.
      if (hit && hit->IsWithin(*widget)) return point;
    }
  }
  return std::nullopt;
}

Vector2 ScreenCenter(Ref<SceneObject> widget) { return Widget::Of(*widget).ScreenRect().Center(); }

void Finger::Tap(std::string_view path) { Tap(Require(path)); }

void Finger::Tap(Ref<SceneObject> widget) {
  const std::optional<Vector2> point = ReachablePoint(widget);
  if (!point) {
    // The message names what lies at the widget's centre, or "nothing" when the hit test finds no
    // object there.
    const std::string blocker = widget && widget->IsActiveInHierarchy()
                                    ? "covered by " + Describe(Widgets::HitTest(ScreenCenter(widget)))
                                    : "hidden";
    throw std::runtime_error(fmt::format("cannot reach {}: {}", Describe(widget), blocker));
  }
  TapAt(*point);
}

void Finger::TapAt(Vector2 screenPoint) {
  Press(screenPoint);
  Release();
}

// With an offset of 100 and 10 frames, the finger goes down in one frame, moves to 10, 20 and so
// on up to 90 in nine, and reaches 100 in the last: 11 frames in all. With 1 frame the whole
// offset comes in that last step.
void Finger::Drag(std::string_view path, Vector2 offset, int frames) {
  const Ref<SceneObject> widget = Require(path);
  const std::optional<Vector2> start = ReachablePoint(widget);
  if (!start) throw std::runtime_error(fmt::format("cannot reach {} to drag it", path));
  Press(*start);
  frames = std::max(frames, 1);
  for (int i = 1; i < frames; ++i)
    MoveTo(*start + offset * (static_cast<float>(i) / static_cast<float>(frames)));
  position_ = *start + offset;
  // The last move and the lift share a frame. A frame between them would let the finger rest
  // before it lets go.
  Input::InjectTouch(id_, TouchPhase::Moved, position_);
  Input::InjectTouch(id_, TouchPhase::Ended, position_);
  step_();
}

void Finger::ScrollTo(Ref<SceneObject> widget) {
  // The search starts at the parent, so a widget that is itself a scroll view is brought into view
  // by the one around it.
  const Ref<ScrollView> scroll =
      widget->Parent() ? widget->Parent()->GetComponentInParent<ScrollView>() : nullptr;
  if (!scroll) throw std::runtime_error(fmt::format("{} is in no scroll view", Describe(widget)));
  // Scrolls along one axis; a view that is set to vertical is moved only up and down.
  const int axis = scroll->vertical ? 1 : 0;
  for (int turn = 0; turn < kMostWheelTurns; ++turn) {
    Widgets::LayOut();
    const Rect view = scroll->Viewport().ScreenRect();
    const Rect rect = Widget::Of(*widget).ScreenRect();
    // Past the low end: below the view, or to its left.
    const bool low = rect.min[axis] < view.min[axis];
    const bool high = rect.max[axis] > view.max[axis];
    // Both false means that the widget fits in the view. Both true means that it sticks out at
    // both ends, where a further turn would gain nothing.
    if (low == high) return;
    // A turn away from the player shows what lies above, or to the left.
    const bool away = axis == 1 ? high : low;
    // The pointer is put over the view first, so that the wheel has this view under it.
    Input::InjectMouseMove(view.Center());
    Input::InjectWheel(away ? 1.f : -1.f);
    step_();
  }
  throw std::runtime_error(fmt::format("the wheel does not bring {} into view", Describe(widget)));
}

void Finger::Press(Vector2 screenPoint) {
  position_ = screenPoint;
  Input::InjectTouch(id_, TouchPhase::Began, screenPoint);
  step_();
}

void Finger::MoveTo(Vector2 screenPoint) {
  position_ = screenPoint;
  Input::InjectTouch(id_, TouchPhase::Moved, screenPoint);
  step_();
}

void Finger::Release() {
  Input::InjectTouch(id_, TouchPhase::Ended, position_);
  step_();
}

}  // namespace drevomil
