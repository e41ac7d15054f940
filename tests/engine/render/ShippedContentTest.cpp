#include <fmt/format.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

class ShippedContentTest : public GraphicsTest {};

TEST_F(ShippedContentTest, EveryMaterialBuildsAndEveryMeshLoads) {
  AddCamera();
  std::vector<Ref<MeshRenderer>> shaded;
  for (const std::string& path : Resources::List("Materials", Material::kExtension)) {
    Build(fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": "Meshes/Quad", "material": "{}"}}}}}})",
                      path));
    shaded.push_back(Build(fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": "Meshes/Sphere",
                                           "material": "{}", "lit": true, "additive": 0.5}}}}}})",
                                       path))
                         ->GetComponent<MeshRenderer>());
    shaded.back()->SetFloat(kFlashProperty, 0.5f);
    shaded.back()->SetFloat(kDissolveProperty, 0.5f);
  }
  for (const std::string& path : Resources::List("Meshes", Mesh::kExtension)) {
    const Asset<Mesh> mesh = Resources::Load<Mesh>(path);
    EXPECT_FALSE(mesh->triangles.empty()) << path;
    EXPECT_EQ(mesh->triangles.size() % 3, 0u) << path;
  }
  // With every effect and shading, then with none, which build each shader differently.
  Capture();
  for (const Ref<MeshRenderer>& renderer : shaded) renderer->Object().SetActive(false);
  Capture();
  // A shader that does not build is logged, and the fixture fails on any logged error.
}

TEST_F(ShippedContentTest, TheShowcaseDrawsInFewCallsAtEveryShape) {
  for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)}) {
    engine->SetScreenSize(size);
    Scenes::LoadNow("Showcase");
    Step(10);
    const FrameStats stats = Graphics::BuildFrame();
    EXPECT_GE(stats.visibleRenderers, 30) << size.x << "x" << size.y;
    // The tiled ground has a texture of its own; all else shares the atlas.
    EXPECT_EQ(stats.worldDrawCalls, 2) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace drevomil
