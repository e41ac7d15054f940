/*
 * Registers the component types of rendering in a single call; `Renderer` and `EffectRenderer` are
 * not in the list, being abstract.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CutoutRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace drevomil {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera, SpriteRenderer, MeshRenderer, CutoutRenderer, MeshAnimator, ParticleSystem,
               LineRenderer, TrailRenderer>();
}

}  // namespace drevomil
