/// The base of what a canvas draws.
#pragma once

#include <optional>

#include "engine/animation/Tintable.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

class Painter;

/// An object has at most one. It fills the object's widget, and is drawn before the object's children.
class Graphic : public Component, public Tintable {
 public:
  static void Describe(Schema& schema);

  Widget& GetWidget() const { return Widget::Of(Object()); }
  virtual void Paint(Painter& painter) = 0;

  Color Tint() const override { return color; }
  void SetTint(const Color& value) override { color = value; }

  Color color;
  /// Without one it is drawn plainly.
  Asset<Material> material;
  /// This graphic's own values for the material's shader.
  PropertyBlock properties;
  /// Whether it takes pointers and keeps them from what lies beneath. Unless set, it does so when its own
  /// object handles pointers.
  std::optional<bool> blocksPointer;

 protected:
  void Awake() override { GetWidget(); }
};

}  // namespace drevomil
