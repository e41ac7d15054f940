/*
 * Builds meshes, either from a named built-in shape or from lists in a JSON file. The shape
 * helpers append vertices and triangles to one mesh, so several calls can make up one body, as six
 * faces make a cube. Lists are checked before use and get normals worked out from their triangles,
 * while a built-in shape brings its own. Both ways end with the bounds, which need the final
 * positions.
 */
#include "engine/render/Mesh.h"

#include <map>

#include "engine/assets/Schema.h"

namespace drevomil {
namespace {

constexpr int kRoundSegments = 16;
constexpr int kRings = 8;

/// Adds a quad whose corners run clockwise seen from outside.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

std::uint32_t AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal, Vector2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

/// A unit square in the plane of `right` and `up`, seen from where `right` points right and `up` up.
void AddFace(Mesh& mesh, const Vector3& center, const Vector3& right, const Vector3& up) {
  // Right crossed with up points away from the viewer, hence the minus: +x and +y give +z, and the
  // normal is -z. The two must not be parallel, or there is nothing to normalize.
  const Vector3 normal = -glm::normalize(glm::cross(right, up));
  const auto corner = [&](float x, float y) {
    return AddVertex(mesh, center + right * (x - 0.5f) + up * (y - 0.5f), normal, {x, y});
  };
  const std::uint32_t a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
  AddQuad(mesh, a, b, c, d);
}

/// Rings of a surface of revolution round y, from the bottom up; `radius` and `height` per ring.
void AddLathe(Mesh& mesh, const std::vector<Vector2>& profile) {
  // Vertices already in the mesh keep their places, so the indices below count from here. The
  // profile needs two rings at least, since the v of the uvs divides by their number less one.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (std::size_t ring = 0; ring < profile.size(); ++ring) {
    // The last column repeats the place of the first, because the seam needs both u = 0 and u = 1
    // there. That makes 17 vertices a ring for 16 segments.
    for (int segment = 0; segment <= kRoundSegments; ++segment) {
      const float angle = 2 * kPi * segment / kRoundSegments;
      const Vector3 direction{std::cos(angle), 0, std::sin(angle)};
      const Vector3 position = direction * profile[ring].x + kUp * profile[ring].y;
      const Vector3 normal = Normalized(Vector3(position.x, position.y * 0.5f, position.z));
      AddVertex(mesh, position, normal,
                {float(segment) / kRoundSegments, float(ring) / (profile.size() - 1)});
    }
  }
  const std::uint32_t stride = kRoundSegments + 1;
  for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (std::uint32_t segment = 0; segment < kRoundSegments; ++segment) {
      const std::uint32_t a = first + ring * stride + segment;
      AddQuad(mesh, a, a + stride, a + 1 + stride, a + 1);
    }
  }
}

void AddDisc(Mesh& mesh, float height, float radius, bool facingUp) {
  // The disc has vertices of its own instead of sharing the wall's rim, so its normals point
  // straight up or down and the edge stays sharp.
  const std::uint32_t center = AddVertex(mesh, kUp * height, facingUp ? kUp : -kUp, {0.5f, 0.5f});
  for (int segment = 0; segment < kRoundSegments; ++segment) {
    const float a0 = 2 * kPi * segment / kRoundSegments;
    const float a1 = 2 * kPi * (segment + 1) / kRoundSegments;
    const auto rim = [&](float angle) {
      const Vector2 circle{std::cos(angle), std::sin(angle)};
      return AddVertex(mesh, Vector3(circle.x * radius, height, circle.y * radius), facingUp ? kUp : -kUp,
                       circle * 0.5f + 0.5f);
    };
    const std::uint32_t p0 = rim(a0), p1 = rim(a1);
    if (facingUp) {
      mesh.triangles.insert(mesh.triangles.end(), {center, p1, p0});
    } else {
      mesh.triangles.insert(mesh.triangles.end(), {center, p0, p1});
    }
  }
}

Mesh Shape(std::string_view shape, const JsonNode& node) {
  Mesh mesh;
  if (shape == "Quad") {
    AddFace(mesh, kZero, kRight, kUp);
  } else if (shape == "Plane") {
    AddFace(mesh, kZero, kRight, kForward);
  } else if (shape == "Cube") {
    AddFace(mesh, -kForward * 0.5f, kRight, kUp);
    AddFace(mesh, kForward * 0.5f, -kRight, kUp);
    AddFace(mesh, kRight * 0.5f, kForward, kUp);
    AddFace(mesh, -kRight * 0.5f, -kForward, kUp);
    AddFace(mesh, kUp * 0.5f, kRight, kForward);
    AddFace(mesh, -kUp * 0.5f, kRight, -kForward);
  } else if (shape == "Sphere" || shape == "Capsule") {
    // A capsule is a sphere pulled apart at its equator: one unit across and two high.
    const float stretch = shape == "Capsule" ? 0.5f : 0;
    std::vector<Vector2> profile;
    // Angles run from -90 to 90 degrees in 8 steps, so ring 4 is the equator. For a capsule that
    // ring becomes two, at y = -0.5 and y = 0.5, and the quads between them form the straight
    // wall; the poles land on -1 and 1.
    for (int ring = 0; ring <= kRings; ++ring) {
      const float angle = kPi * ring / kRings - kPi / 2;
      const float half = ring * 2 < kRings ? -stretch : ring * 2 > kRings ? stretch : 0;
      profile.push_back({0.5f * std::cos(angle), 0.5f * std::sin(angle) + half});
      if (ring * 2 == kRings && stretch > 0) {
        profile.back().y = -stretch;
        profile.push_back({0.5f, stretch});
      }
    }
    AddLathe(mesh, profile);
  } else if (shape == "Cylinder") {
    AddLathe(mesh, {{0.5f, -1}, {0.5f, 1}});
    AddDisc(mesh, 1, 0.5f, true);
    AddDisc(mesh, -1, 0.5f, false);
  } else {
    node.Fail("there is no shape " + std::string(shape));
  }
  return mesh;
}

void ComputeBounds(Mesh& mesh) {
  if (mesh.positions.empty()) return;
  // Starting from a vertex, not from zero, keeps the origin out of the box of a mesh that lies
  // away from it.
  Vector3 low = mesh.positions[0], high = low;
  for (const Vector3& p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  mesh.bounds = Bounds::Between(low, high);
}

void ComputeNormals(Mesh& mesh) {
  mesh.normals.assign(mesh.positions.size(), Vector3(0));
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const Vector3& a = mesh.positions[mesh.triangles[i]];
    const Vector3 normal =
        glm::cross(mesh.positions[mesh.triangles[i + 1]] - a, mesh.positions[mesh.triangles[i + 2]] - a);
    // The cross product is as long as twice the triangle's area, so adding it unscaled lets large
    // triangles weigh more in the shared normals.
    for (int k = 0; k < 3; ++k) mesh.normals[mesh.triangles[i + k]] += normal;
  }
  for (Vector3& normal : mesh.normals) normal = Normalized(normal);
}

}  // namespace

Asset<Mesh> Mesh::Load(const ResourceFile& file) {
  const JsonNode root = file.ReadJson();
  auto mesh = std::make_shared<Mesh>();
  if (const auto shape = root.Find("shape")) {
    *mesh = Shape(shape->String(), *shape);
  } else {
    ReadValue(root.At("positions"), mesh->positions);
    // Read as signed numbers so that a negative index is caught below and does not wrap round to a
    // huge unsigned one.
    std::vector<int> triangles;
    ReadValue(root.At("triangles"), triangles);
    if (triangles.size() % 3 != 0)
      root.At("triangles").Fail("the indices are not a whole number of triangles");
    for (int index : triangles) {
      if (index < 0 || static_cast<std::size_t>(index) >= mesh->positions.size()) {
        root.At("triangles").Fail("an index lies outside the positions");
      }
      mesh->triangles.push_back(static_cast<std::uint32_t>(index));
    }
    if (const auto uvs = root.Find("uvs")) {
      ReadValue(*uvs, mesh->uvs);
      if (mesh->uvs.size() != mesh->positions.size()) uvs->Fail("there must be one uv a position");
    }
    // This indexes the positions without checks, so it has to follow the loop above.
    ComputeNormals(*mesh);
  }
  ComputeBounds(*mesh);
  return mesh;
}

}  // namespace drevomil
