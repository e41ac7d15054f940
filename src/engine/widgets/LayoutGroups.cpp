/*
 * Sizes and positions the children of a widget, in a line or in a grid. Arrange picks the children
 * that take part and hands them to the subclass's ArrangeChildren. Rows and columns share LineUp
 * and differ in the axis they pass, while a grid works out its own cells. Both measure the content
 * first, then fit the widget to it if asked, and only then call ContentCorner, which reads the
 * widget's current size.
 */
#include "engine/widgets/LayoutGroups.h"

#include "engine/assets/Schema.h"

namespace drevomil {
namespace {

/// Where along the spare room the content gathers: 0 at the left or top, 1 at the right or bottom.
Vector2 Gathering(Anchor align) {
  const Vector2 point = AnchorPoint(align);
  // Anchor points have y up, layout has y down, so a y of 1 becomes 0 here.
  return {point.x, 1 - point.y};
}

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void LayoutGroup::Describe(Schema& schema) {
  schema.Field("padding", &LayoutGroup::padding)
      .Field("align", &LayoutGroup::align)
      .Field("fit", &LayoutGroup::fit);
}

void RowLayout::Describe(Schema& schema) {
  LayoutGroup::Describe(schema);
  schema.Field("spacing", &RowLayout::spacing).Field("stretch", &RowLayout::stretch);
}

void ColumnLayout::Describe(Schema& schema) {
  LayoutGroup::Describe(schema);
  schema.Field("spacing", &ColumnLayout::spacing).Field("stretch", &ColumnLayout::stretch);
}

void GridLayout::Describe(Schema& schema) {
  LayoutGroup::Describe(schema);
  schema.Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

void LayoutGroup::Arrange() {
  std::vector<Widget*> children;
  for (const Ref<SceneObject>& child : Object().Children()) {
    if (!child->IsActiveSelf()) continue;
    // A disabled IgnoreLayout does not count: its widget is arranged with the others.
    if (const Ref<IgnoreLayout> ignore = child->GetComponent<IgnoreLayout>(); ignore && ignore->IsEnabled())
      continue;
    children.push_back(&Widget::Of(*child));
  }
  ArrangeChildren(Widget::Of(Object()), children);
}

Vector2 LayoutGroup::ContentCorner(Widget& own, Vector2 contentSize) const {
  const Vector2 spare = own.Size() - padding.Total() - contentSize;
  // Content larger than the room makes `spare` negative, so centred content sticks out equally on
  // both sides.
  return Vector2(padding.left, padding.top) + spare * Gathering(align);
}

void LayoutGroup::FitTo(Widget& own, int axis, float contentLength) const {
  Vector2 size = own.Size();
  size[axis] = contentLength + Along(padding.Total(), axis);
  if (size != own.Size()) own.SetSize(size);
}

void LayoutGroup::PlaceChild(Widget& child, Vector2 topLeft, Vector2 size) {
  // Anchored to the parent's top left corner, which is where `topLeft` counts from.
  const Vector2 corner(0, 1);
  child.SetAnchors(corner, corner);
  if (child.Size() != size) child.SetSize(size);
  const Vector2 pivot = child.Pivot();
  // The position is that of the pivot, with y up: a 100 by 40 child with a centred pivot and
  // `topLeft` (10, 20) goes to (60, -40).
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

void LayoutGroup::LineUp(Widget& own, std::span<Widget* const> children, int axis, float spacing,
                         bool stretch) const {
  const int across = 1 - axis;
  float length = 0;
  float breadth = 0;
  for (Widget* child : children) {
    length += child->Size()[axis];
    breadth = std::max(breadth, child->Size()[across]);
  }
  // Gaps lie only between children: three of length 50 with spacing 10 take 170.
  if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
  if (fit) FitTo(own, axis, length);
  const float room = own.Size()[across] - Along(padding.Total(), across);
  if (stretch) breadth = room;

  Vector2 content;
  content[axis] = length;
  content[across] = breadth;
  const Vector2 corner = ContentCorner(own, content);
  const float gather = Gathering(align)[across];
  float cursor = corner[axis];
  for (Widget* child : children) {
    Vector2 size = child->Size();
    if (stretch) size[across] = room;
    Vector2 topLeft;
    topLeft[axis] = cursor;
    // Smaller children are aligned within the breadth: one of 40 in a breadth of 80, centred,
    // starts 20 in.
    topLeft[across] = corner[across] + (breadth - size[across]) * gather;
    PlaceChild(*child, topLeft, size);
    cursor += size[axis] + spacing;
  }
}

void RowLayout::ArrangeChildren(Widget& own, std::span<Widget* const> children) {
  LineUp(own, children, 0, spacing, stretch);
}

void ColumnLayout::ArrangeChildren(Widget& own, std::span<Widget* const> children) {
  LineUp(own, children, 1, spacing, stretch);
}

void GridLayout::ArrangeChildren(Widget& own, std::span<Widget* const> children) {
  const int count = static_cast<int>(children.size());
  const float room = own.Size().x - padding.Total().x;
  // The last column has no gap after it, hence the added spacing: a room of 340 with cells of 100
  // and gaps of 10 gives 350 / 110, so 3 columns. At least 1 keeps the divisions by `perRow` below
  // valid.
  const int fitting = std::max(1, FloorToInt((room + spacing.x) / (cellSize.x + spacing.x)));
  const int perRow = columns > 0 ? columns : fitting;
  // A row that is not full narrows the content, so two cells where three fit are aligned as a
  // block of two.
  const int used = std::max(1, std::min(count, perRow));
  const int rows = (count + perRow - 1) / perRow;
  const Vector2 content(used * cellSize.x + (used - 1) * spacing.x,
                        rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0);
  if (fit) FitTo(own, 1, content.y);
  const Vector2 corner = ContentCorner(own, content);
  for (int i = 0; i < count; ++i) {
    const Vector2 cell(static_cast<float>(i % perRow), static_cast<float>(i / perRow));
    PlaceChild(*children[i], corner + cell * (cellSize + spacing), cellSize);
  }
}

}  // namespace drevomil
