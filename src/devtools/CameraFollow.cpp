/*
 * Start copies the height and ties it to the slider, if there is one; LateUpdate then places the
 * object, after the frame's Update calls have moved the player.
 */
#include "devtools/CameraFollow.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void CameraFollow::Describe(Schema& schema) {
  schema.Field("Player", &CameraFollow::Player)
      .Field("_height", &CameraFollow::_height)
      .Field("_followplayer", &CameraFollow::_followplayer)
      .Field("heightSlider", &CameraFollow::heightSlider);
}

void CameraFollow::Start() {
  _currentheight = _height;
  if (!heightSlider) return;
  // A `_height` of 20 gives the slider a range of 20 to 100.
  heightSlider->minValue = _height;
  heightSlider->maxValue = kHighestShare * _height;
  heightSlider->SetValueSilently(_currentheight);
  heightSlider->onValueChanged.Add(this, [this](float height) { _currentheight = height; });
}

void CameraFollow::LateUpdate() {
  if (_followplayer && Player) Object().SetPosition(Player->Position() + Vector3(0, _currentheight, 0));
}

}  // namespace drevomil
