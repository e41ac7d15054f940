/// The arrow keys held in this frame, as the sum of their directions in the x-y plane.
#pragma once

#include "engine/math/Math.h"
#include "engine/window/Input.h"

namespace drevomil {

inline Vector3 HeldArrowKeys() {
  Vector3 sum{0};
  if (Input::IsHeld(Key::Up)) sum += kUp;
  if (Input::IsHeld(Key::Down)) sum -= kUp;
  if (Input::IsHeld(Key::Left)) sum -= kRight;
  if (Input::IsHeld(Key::Right)) sum += kRight;
  return sum;
}

}  // namespace drevomil
