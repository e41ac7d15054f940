/*
 * Draws a mesh by moving its positions into the world, dropping triangles that face away unless it
 * is two-sided, and handing the rest to the brush. A vertex goes to the brush only when a drawn
 * triangle needs it, and then once. The world bounds also give the size by which an untiled
 * sprite's region is chosen.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/Brush.h"

namespace drevomil {
namespace {

/// The light from above that `lit` faces are shaded by.
const Vector3 kTowardLight = Normalized(Vector3(-0.35f, 1, -0.5f));
// The brightness left where no light falls; half light gives 0.4 + 0.6 * 0.5 = 0.7.
constexpr float kShadowSide = 0.4f;

}  // namespace

void MeshRenderer::Describe(Schema& schema) {
  Renderer::Describe(schema);
  schema.Required("mesh", &MeshRenderer::mesh)
      .Field("sprite", &MeshRenderer::sprite)
      .Field("tileSize", &MeshRenderer::tileSize)
      .Field("lit", &MeshRenderer::lit)
      .Field("twoSided", &MeshRenderer::twoSided);
}

Bounds MeshRenderer::WorldBounds() const {
  const SceneObject& object = Object();
  if (!mesh) return {object.Position(), kZero};
  const Bounds& local = mesh->bounds;
  Bounds world{object.TransformPoint(local.center), kZero};
  // The bits of the number choose the signs: 5 is (1, -1, 1). All eight corners are needed, since
  // after a turn a different one may reach furthest.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    world.Encapsulate({object.TransformPoint(local.center + local.extents * sign), kZero});
  }
  return world;
}

const SpriteRegion& MeshRenderer::ChooseRegion(const Brush& brush) const {
  if (!sprite) return Brush::White();
  const Vector3 at = Object().Position();
  if (tileSize > 0) return brush.Region(*sprite, SpriteUse::Repeating, at, tileSize);
  const Vector3 size = WorldBounds().Size();
  return brush.Region(*sprite, SpriteUse::World, at, std::max({size.x, size.y, size.z}));
}

void MeshRenderer::Draw(Brush& brush) const {
  if (!mesh || mesh->triangles.empty()) return;
  const SpriteRegion& region = ChooseRegion(brush);
  brush.UseTexture(region.texture);
  const SceneObject& object = Object();
  const Quaternion rotation = object.Rotation();
  const bool tiled = sprite && tileSize > 0;
  const bool hasUvs = mesh->uvs.size() == mesh->positions.size();

  std::vector<Vector3> world(mesh->positions.size());
  for (std::size_t i = 0; i < world.size(); ++i) world[i] = object.TransformPoint(mesh->positions[i]);
  // UINT32_MAX marks a vertex that the brush has not been given yet; other entries hold the
  // brush's index for it.
  std::vector<std::uint32_t> drawn(world.size(), UINT32_MAX);
  const auto vertex = [&](std::uint32_t i) {
    if (drawn[i] != UINT32_MAX) return drawn[i];
    // Tiling reads the world position, so with a tile size of 2 a vertex at x = 5 gets u = 2.5,
    // wherever the object's centre is.
    Vector2 uv = tiled    ? Vector2(world[i].x, world[i].z) / tileSize
                 : hasUvs ? region.Uv(mesh->uvs[i])
                          : region.Uv({0.5f, 0.5f});
    Color shade = kWhite;
    if (lit && i < mesh->normals.size()) {
      const float light = std::max(0.f, dot(rotation * mesh->normals[i], kTowardLight));
      const float level = kShadowSide + (1 - kShadowSide) * light;
      shade = {level, level, level, 1};
    }
    return drawn[i] = brush.Vertex(world[i], uv, shade);
  };
  // A mirrored object turns its triangles over.
  const Vector3 scale = object.WorldScale();
  // An odd number of negative scales mirrors the object; two of them amount to a turn and cancel
  // out.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  const auto& triangles = mesh->triangles;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (!twoSided && brush.FacesViewer(world[a], world[b], world[c]) == mirrored) continue;
    brush.Triangle(vertex(a), vertex(b), vertex(c));
  }
}

}  // namespace drevomil
