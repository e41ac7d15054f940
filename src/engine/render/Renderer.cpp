/*
 * Keeps a renderer on the stage while it is enabled, and splits its shader properties into the
 * form that drawing uses. Both setters change `properties_` first and then rebuild what is derived
 * from it.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/Stage.h"

namespace drevomil {

void Renderer::Describe(Schema& schema) {
  schema.Field("color", &Renderer::color)
      .Field("additive", &Renderer::additive)
      .Field("material", &Renderer::material)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingBias", &Renderer::sortingBias);
}

void Renderer::SetProperties(const PropertyBlock& properties) {
  properties_ = properties;
  CacheProperties();
}

void Renderer::SetFloat(std::string_view name, float value) {
  properties_.SetFloat(name, value);
  CacheProperties();
}

// Has to follow every change of `properties_`. With `_Dissolve` at 0.5 and one other value set,
// `dissolve_` becomes 0.5, `flash_` falls to 0 and `paintValues_` holds just the other.
void Renderer::CacheProperties() {
  flash_ = properties_.GetFloat(kFlashProperty);
  dissolve_ = properties_.GetFloat(kDissolveProperty);
  paintValues_.Clear();
  for (const PropertyBlock::Entry& entry : properties_.Entries()) {
    if (entry.name != kFlashProperty && entry.name != kDissolveProperty)
      paintValues_.SetVector(entry.name, entry.value);
  }
}

void Renderer::OnEnable() { stage->Add(*this); }

void Renderer::OnDisable() { stage->Remove(*this); }

// Reaches from the centre to a corner of the box: extents of (3, 4, 0) give a radius of 5.
Sphere Renderer::CullingSphere() const {
  const Bounds bounds = WorldBounds();
  return {bounds.center, Length(bounds.extents)};
}

void EffectRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Field("useUnscaledTime", &EffectRenderer::useUnscaledTime);
}

void EffectRenderer::OnEnable() {
  Renderer::OnEnable();
  stage->AddEffect(*this);
}

// Undoes `OnEnable` in reverse order.
void EffectRenderer::OnDisable() {
  stage->RemoveEffect(*this);
  Renderer::OnDisable();
}

}  // namespace drevomil
