/// What a component implements so that animation clips can colour and fade it.
#pragma once

#include "engine/math/Color.h"

namespace drevomil {

class Tintable {
 public:
  virtual Color Tint() const = 0;
  /// One that only has an opacity ignores the other channels.
  virtual void SetTint(const Color& color) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace drevomil
