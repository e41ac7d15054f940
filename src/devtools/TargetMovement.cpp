/*
 * Casts a ray through the mouse from the camera found at Start; a miss, or no camera, leaves the
 * object in place.
 */
#include "devtools/TargetMovement.h"

#include "engine/physics/Physics.h"
#include "engine/window/Input.h"

namespace drevomil {

void TargetMovement::Start() { _cam = Camera::Main(); }

void TargetMovement::Update() {
  if (!_cam) return;
  const Ray ray = _cam->ScreenPointToRay(Input::MousePosition());
  const RaycastHit hit = Physics::Raycast(ray.origin, ray.direction);
  if (hit && hit.point != Object().Position()) Object().SetPosition(hit.point);
}

}  // namespace drevomil
