/*
 * Records where the object has been as a list of ageing marks and draws them as a ribbon. Advance
 * ages the marks, drops the old ones and adds new ones; Draw reads them backwards, from the object
 * to the tail, and leaves them unchanged.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/Brush.h"
#include "engine/render/Ribbon.h"

namespace drevomil {

void TrailRenderer::Describe(Schema& schema) {
  EffectRenderer::Describe(schema);
  schema.Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("sprite", &TrailRenderer::sprite)
      .Field("colors", &TrailRenderer::colors);
}

void TrailRenderer::OnEnable() {
  EffectRenderer::OnEnable();
  marks_ = {{Object().Position(), 0}};
}

void TrailRenderer::Advance(float seconds) {
  for (Mark& mark : marks_) mark.age += seconds;
  std::erase_if(marks_, [this](const Mark& mark) { return mark.age > time; });
  const Vector3 here = Object().Position();
  const float step = minVertexDistance * Object().WorldScale().x;
  // An empty list, after Clear or once all marks have expired, takes a mark at once.
  if (marks_.empty() || Distance(marks_.back().position, here) >= step) marks_.push_back({here, 0});
}

Bounds TrailRenderer::WorldBounds() const {
  const float reach = std::max(startWidth, endWidth) * std::abs(Object().WorldScale().x) * 0.5f;
  Bounds bounds{Object().Position(), Vector3(reach)};
  for (const Mark& mark : marks_) bounds.Encapsulate({mark.position, Vector3(reach)});
  return bounds;
}

void TrailRenderer::Draw(Brush& brush) const {
  if (marks_.empty() || time <= 0) return;
  std::vector<RibbonPoint> band{{Object().Position(), 0}};
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
    // Points that coincide are left out, as the band would have no direction between them. With a
    // time of 0.25, a mark aged 0.1 gets 0.4, where 0 is the object and 1 the tail.
    if (Distance(mark->position, band.back().position) > 1e-5f)
      band.push_back({mark->position, Clamp01(mark->age / time)});
  }
  const float scale = std::abs(Object().WorldScale().x);
  const Ribbon ribbon{sprite.get(), startWidth * scale, endWidth * scale, colors};
  ribbon.Draw(brush, band);
}

}  // namespace drevomil
