/*
 * Draws a band through a list of points, as a plain line or as flickering lightning. `Draw` brings
 * the points into the world, adds kinks if there is jitter, gives each point its share of the
 * whole length and leaves the rest to `Ribbon`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/render/Brush.h"
#include "engine/render/Ribbon.h"

namespace drevomil {
namespace {

/// How often lightning changes its shape, a second.
constexpr float kFlickersPerSecond = 20;
/// How many kinks lightning has between two points.
constexpr int kKinks = 6;

}  // namespace

void LineRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Field("points", &LineRenderer::points)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("sprite", &LineRenderer::sprite)
      .Field("colors", &LineRenderer::colors)
      .Field("jitter", &LineRenderer::jitter);
}

Vector3 LineRenderer::WorldPoint(const Vector3& point) const {
  return useWorldSpace ? point : Object().TransformPoint(point);
}

float LineRenderer::WidthScale() const {
  if (useWorldSpace) return 1;
  const Vector3 scale = Object().WorldScale();
  // A width has no direction, so the largest axis counts.
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds LineRenderer::WorldBounds() const {
  if (points.empty()) return {Object().Position(), kZero};
  // A kink strays at most `jitter` from its segment, so this margin covers the lightning too.
  const float reach = std::max(startWidth, endWidth) * WidthScale() * 0.5f + jitter;
  Bounds bounds{WorldPoint(points[0]), Vector3(reach)};
  for (const Vector3& point : points) bounds.Encapsulate({WorldPoint(point), Vector3(reach)});
  return bounds;
}

void LineRenderer::Draw(Brush& brush) const {
  if (points.size() < 2) return;
  std::vector<Vector3> world;
  for (const Vector3& point : points) world.push_back(WorldPoint(point));
  if (jitter > 0) {
    // The seed changes every 0.05 s, so frames within that time show the same shape; the id sets
    // lines apart.
    RandomGenerator random(static_cast<std::uint64_t>(brush.Time() * kFlickersPerSecond) * 7919 +
                           static_cast<std::uint64_t>(Object().InstanceId()));
    std::vector<Vector3> kinked{world.front()};
    for (std::size_t i = 1; i < world.size(); ++i) {
      for (int kink = 1; kink < kKinks; ++kink) {
        const Vector3 along = Lerp(world[i - 1], world[i], float(kink) / kKinks);
        kinked.push_back(along + random.InsideUnitSphere() * jitter);
      }
      // The given points stay in place: two of them become 7, with 5 kinks between.
      kinked.push_back(world[i]);
    }
    world = std::move(kinked);
  }
  std::vector<float> lengths{0};
  for (std::size_t i = 1; i < world.size(); ++i)
    lengths.push_back(lengths.back() + Distance(world[i - 1], world[i]));
  std::vector<RibbonPoint> band;
  for (std::size_t i = 0; i < world.size(); ++i) {
    band.push_back(
        {world[i], lengths.back() > 0 ? lengths[i] / lengths.back() : float(i) / (world.size() - 1)});
  }
  const Ribbon ribbon{sprite.get(), startWidth * WidthScale(), endWidth * WidthScale(), colors};
  ribbon.Draw(brush, band);
}

}  // namespace drevomil
