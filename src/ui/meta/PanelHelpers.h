/// Small helpers that the meta-game panels share.
#pragma once

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace drevomil::PanelHelpers {

/// Shows or hides an optional object: one that the template leaves out is passed over.
inline void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// A weapon's or equipment's picture.
inline Asset<Sprite> WeaponIcon(int id) {
  return Resources::Load<Sprite>(fmt::format("UISprites/WeaponIcons/{}", id));
}

}  // namespace drevomil::PanelHelpers
