/// Components that arrange the active child widgets of their object, from left to right and top to bottom.
#pragma once

#include <span>

#include "engine/widgets/Widget.h"

namespace drevomil {

class LayoutGroup : public Component {
 public:
  static void Describe(Schema& schema);

  /// Done in every layout pass.
  void Arrange();

  Insets padding;
  /// Where the children gather when there is room to spare.
  Anchor align = Anchor::Top;
  /// Whether the widget takes the length of its content: the width of a row, else the height.
  bool fit = false;

 protected:
  virtual void ArrangeChildren(Widget& own, std::span<Widget* const> children) = 0;
  /// Lines the children up along an axis, 0 for x and 1 for y.
  void LineUp(Widget& own, std::span<Widget* const> children, int axis, float spacing, bool stretch) const;
  /// The top left corner of content of that size, from the widget's own top left corner and with y down.
  Vector2 ContentCorner(Widget& own, Vector2 contentSize) const;
  void FitTo(Widget& own, int axis, float contentLength) const;
  /// `topLeft` counts from the own rectangle's top left corner, with y down.
  static void PlaceChild(Widget& child, Vector2 topLeft, Vector2 size);

 private:
  void Awake() override { Widget::Of(Object()); }
};

class RowLayout : public LayoutGroup {
 public:
  RowLayout() { align = Anchor::Center; }
  static void Describe(Schema& schema);

  float spacing = 0;
  /// Gives the children the row's height.
  bool stretch = false;

 private:
  void ArrangeChildren(Widget& own, std::span<Widget* const> children) override;
};

class ColumnLayout : public LayoutGroup {
 public:
  static void Describe(Schema& schema);

  float spacing = 0;
  /// Gives the children the column's width.
  bool stretch = false;

 private:
  void ArrangeChildren(Widget& own, std::span<Widget* const> children) override;
};

class GridLayout : public LayoutGroup {
 public:
  static void Describe(Schema& schema);

  Vector2 cellSize{100};
  Vector2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;

 private:
  void ArrangeChildren(Widget& own, std::span<Widget* const> children) override;
};

/// Leaves its widget out of the parent's layout group.
class IgnoreLayout : public Component {};

}  // namespace drevomil
