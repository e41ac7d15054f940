/// The root of a tree of widgets, and the components that fade and clip a part of one.
#pragma once

#include <optional>

#include "engine/animation/Tintable.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

/// An outermost canvas covers the screen, and scales its units to pixels. One inside another only lifts its
/// widgets out of the order of the hierarchy.
class Canvas : public Component {
 public:
  static void Describe(Schema& schema);

  /// Screen pixels to a unit of an outermost canvas.
  float ScaleFactor() const;
  /// In units of the canvas, from its centre.
  Vector2 ScreenToLocal(Vector2 screenPoint) const { return Widget::Of(Object()).ScreenToLocal(screenPoint); }

  /// Higher ones are drawn later and touched first.
  int sortOrder = 0;
  Vector2 referenceSize{1080, 1920};
  /// 0 matches the reference width to the screen, 1 the height. Without it the whole reference size fits.
  std::optional<float> match;

 private:
  friend class Widget;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Gives the canvas's rectangle.
  Rect CoverScreen() const;
};

/// Acts on everything at and under its object.
class CanvasGroup : public Component, public Tintable {
 public:
  static void Describe(Schema& schema);

  Color Tint() const override { return kWhite.WithAlpha(alpha); }
  void SetTint(const Color& color) override { alpha = color.a; }

  float alpha = 1;
  /// Off, the controls under it take pointers but do nothing.
  bool interactable = true;
  /// Off, pointers pass through to what lies beneath.
  bool blocksPointer = true;
};

/// Whether no enabled group at or above the object makes it not interactable.
bool GroupsAllowInteraction(const SceneObject& object);

/// Cuts drawing and touching of the object's descendants to its upright rectangle.
class Mask : public Component {
 private:
  void Awake() override { Widget::Of(Object()); }
};

}  // namespace drevomil
