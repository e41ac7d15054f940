/*
 * Fades out the scene-change overlay on request and hides it closeTimer seconds later. The event
 * handler notes the real time and starts the clip, and Update waits for that moment; the flag
 * isWatingClose links the two.
 */
#include "ui/hub/ChangeScenesLoading.h"

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void ChangeScenesLoading::Describe(Schema& schema) {
  schema.Field("Animation", &ChangeScenesLoading::Animation)
      .Field("closeTimer", &ChangeScenesLoading::closeTimer);
}

// Refuses content whose animation lacks the closing clip. Having no animation at all is allowed:
// the overlay then vanishes after the delay without a fade.
void ChangeScenesLoading::Validate() const {
  if (Animation && !Animation->HasClip(kCloseClip))
    throw ContentError(fmt::format("the overlay's animation has no clip {}", kCloseClip));
}

void ChangeScenesLoading::Awake() {
  EventDispatcher::AddEventListener(Texts::EventCloseChangeScenesLoading, this,
                                    &ChangeScenesLoading::OnCloseChangeScenesLoading);
}

void ChangeScenesLoading::OnCloseChangeScenesLoading() {
  closeTime = Time::RealNow();
  if (Animation) {
    // A second request starts the fade-out over from its own moment.
    Animation->Stop();
    Animation->Play(kCloseClip);
  }
  isWatingClose = true;
}

void ChangeScenesLoading::Update() {
  // With closeTimer 0.3, a request at 12.0 hides the overlay at 12.3; another at 12.2 moves that
  // to 12.5.
  if (!isWatingClose || !Time::HasReached(Time::RealNow(), closeTime + closeTimer)) return;
  isWatingClose = false;
  Object().SetActive(false);
}

}  // namespace drevomil
