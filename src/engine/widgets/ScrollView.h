/// A window onto content that is larger than it, moved by dragging or by the wheel.
#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

/// What happens at the content's ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Runs in real time. The viewport is the content's parent, and does the clipping with a `Mask`.
class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema& schema);

  Widget& Viewport() const { return Widget::Of(*content->Object().Parent()); }
  /// Each part 0..1: from the left end, and from the bottom end. Content that fits is at the top left.
  Vector2 NormalizedPosition() const;
  /// These two lay the widgets out first, and end any gliding.
  void SetNormalizedPosition(Vector2 position);
  void ScrollToTop();
  void StopMovement();

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;

  Ref<Widget> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;

 private:
  void Awake() override { Widget::Of(Object()); }
  void OnDisable() override;
  void LateUpdate() override;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// The content's anchored positions between which it covers the viewport.
  Rect Range() const;
  float Glide(int axis, float position, const Rect& range, float seconds);
  void PlaceThumb();

  /// Shows which part is in view, along the height of its parent; hidden while all is.
  Ref<Widget> thumb_;
  Vector2 velocity_{0};
  /// What the wheel has asked for and the content has yet to travel.
  Vector2 wheelTravel_{0};
  Vector2 grabPoint_{0};
  Vector2 grabPosition_{0};
  Vector2 lastPosition_{0};
  bool dragging_ = false;
};

}  // namespace drevomil
