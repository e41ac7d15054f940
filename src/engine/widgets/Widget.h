/// The rectangle of an interface object, anchored to that of its parent. docs/widgets.md shows its use.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// A point of the parent, or from `Fill` on a span of it: an edge, the middle row or the middle column.
enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  TopEdge,
  BottomEdge,
  LeftEdge,
  RightEdge,
  Row,
  Column
};

/// The anchor's place in a rectangle, each part 0..1 from the bottom left; a span gives its middle.
Vector2 AnchorPoint(Anchor anchor);

/// Written as one number, as [horizontal, vertical] or as [left, top, right, bottom].
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vector2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)};
  }
};
class Canvas;
class JsonNode;
void ReadPlain(const JsonNode& node, Insets& insets);

/// The object's origin is the rectangle's pivot, so its world position is the pivot's screen point. The
/// object may be moved like any other: the anchored position follows.
class Widget : public Component {
 public:
  static void Describe(Schema& schema);
  /// The object's widget. One that has none gets one that fills its parent.
  static Widget& Of(SceneObject& object);

  /// The pivot's offset from the anchor.
  Vector2 AnchoredPosition();
  void SetAnchoredPosition(Vector2 position);
  /// The size less the span between the anchors: for a point anchor, simply the size.
  Vector2 SizeDelta();
  void SetSizeDelta(Vector2 sizeDelta);
  Vector2 Size() { return LocalRect().Size(); }
  void SetSize(Vector2 size);
  Vector2 Pivot();
  /// Keeps the rectangle where it is.
  void SetPivot(Vector2 pivot);
  /// Fractions of the parent's rectangle. The anchored position and the size delta stay.
  void SetAnchors(Vector2 min, Vector2 max);

  /// In the object's own space.
  Rect LocalRect();
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners();
  /// The upright box around the corners.
  Rect ScreenRect();
  /// Zero when the object is scaled to nothing.
  Vector2 ScreenToLocal(Vector2 screenPoint);
  bool ContainsScreenPoint(Vector2 screenPoint);

 private:
  friend class LayoutPass;

  /// What changes when the screen is wider than tall.
  struct Variant {
    static void Describe(Schema& schema);

    std::optional<Anchor> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> pos;
    std::optional<Vector2> size;
    std::optional<Insets> margin;
    std::optional<float> scale;
  };

  void Awake() override { Place(); }
  /// Brings the rectangle and the object's position up to date, and before them those above.
  void Place();
  Rect ParentRect();
  void PlaceIn(const Rect& parent);
  /// An outermost canvas covers the screen, whatever was authored.
  void PlaceCanvas(const Canvas& canvas);
  void TakeAuthoredValues(bool landscape);
  void MoveObjectTo(Vector2 position);

  std::optional<Anchor> anchor_;
  std::optional<Vector2> anchorMin_;
  std::optional<Vector2> anchorMax_;
  std::optional<Vector2> authoredPivot_;
  Vector2 authoredPosition_{0};
  std::optional<Vector2> authoredSize_;
  Insets margin_;
  std::optional<Variant> landscape_;

  Insets marginInForce_;
  Rect anchors_{};
  Vector2 pivot_{0.5f};
  Vector2 position_{0};
  Vector2 sizeDelta_{0};
  Rect rect_{};
  /// Where this last put the object; any other place is someone else's doing.
  Vector2 placedAt_{0};
  std::optional<Vector3> portraitScale_;
  /// Whether the values in force are those for landscape; none before the first placing.
  std::optional<bool> inLandscape_;
  /// The size at the end of the last layout pass.
  Vector2 laidOutSize_{0};
  /// The layout pass in which this was last placed. Within a pass, what is placed already is not asked to
  /// place those above it again.
  int placedInPass_ = 0;
};

/// Whether the screen is wider than tall.
bool IsLandscape();

}  // namespace drevomil
