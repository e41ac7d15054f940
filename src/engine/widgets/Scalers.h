/// Components that keep a screen designed for portrait usable on any window.
#pragma once

#include "engine/widgets/Widget.h"

namespace drevomil {

/// Sets its object's scale in the layout pass, and only when the wanted one changes, so that an animation
/// of the scale can play between.
class Scaler : public Component {
 public:
  void Apply();

 protected:
  /// Gives the scale for a parent of that size.
  virtual float Fit(Widget& own, Vector2 room) = 0;

 private:
  void OnEnable() override;

  float applied_ = 0;
};

/// Scales a widget of fixed size to the most that fits in its parent.
class FitToParent : public Scaler {
 public:
  static void Describe(Schema& schema);

  /// Kept free on each side, in the widget's own units.
  Vector2 margin{0};
  float maxScale = 1;
  /// A canvas is small in landscape, so there a widget may grow.
  float landscapeMaxScale = 1.6f;

 private:
  float Fit(Widget& own, Vector2 room) override;
};

/// Fills its parent, and in landscape magnifies what it holds: its children then see 2133 x 1200 of a
/// 16:9 window in place of 3413 x 1920.
class LandscapeZoom : public Scaler {
 public:
  static void Describe(Schema& schema);

  float zoom = 1.6f;

 private:
  float Fit(Widget& own, Vector2 room) override;
};

}  // namespace drevomil
