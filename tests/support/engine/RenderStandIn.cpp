// Stands in for the renderer's own definitions until it is linked into this build: sprites know their size
// and borders, textures take their writes, and the overlay swallows what it is given. Nothing is drawn.
// The renderer's real files replace this one.

#include <regex>

#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace drevomil {
namespace {

// The first match in the text wins. Only digits, dots and spaces may stand between the quotes, so
// width="64" gives 64, while width="64px" is passed over and, with no later match, gives
// `fallback`.
float Attribute(const std::string& svg, const std::string& name, float fallback) {
  const std::regex pattern(name + "=\"([0-9. ]+)\"");
  std::smatch match;
  return std::regex_search(svg, match, pattern) ? std::stof(match[1].str()) : fallback;
}

}  // namespace

Texture::~Texture() = default;

void Texture::Write(Vector2Int corner, Vector2Int size, std::vector<std::uint8_t> texels, int mipLevel) {
  // Writes pile up in call order until Clear; none is applied to a picture here.
  pending_.push_back({corner, size, std::move(texels), mipLevel});
}

void Texture::Clear() { pending_.clear(); }

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path_ = file.path;
  sprite->svg_ = file.Read();
  // The leading space keeps stroke-width="2" from being read as the width. A missing size becomes
  // 0.
  sprite->size_ = {Attribute(sprite->svg_, " width", 0), Attribute(sprite->svg_, " height", 0)};
  std::smatch match;
  if (std::regex_search(sprite->svg_, match, std::regex("data-border=\"([0-9. ]+)\""))) {
    std::vector<float> parts;
    std::istringstream stream(match[1].str());
    for (float part; stream >> part;) parts.push_back(part);
    // Four numbers, such as "4 8 4 8", fill the components in order; from one, two or three only
    // the first is used. Without the attribute the border keeps its default.
    sprite->border_ =
        parts.size() == 4 ? Vector4(parts[0], parts[1], parts[2], parts[3]) : Vector4(parts.at(0));
  }
  return sprite;
}

void Sprite::Rasterise(SpriteUse use, float scale) const {
  Raster& raster = rasters_[static_cast<int>(use)];
  // Made once for each use and kept, so a later call at another scale changes only `sharpUpTo`,
  // and the region still points at the same texture.
  if (!raster.texture) raster.texture = std::make_shared<Texture>(Vector2Int(1));
  raster.region.texture = raster.texture.get();
  raster.region.uvOrigin = Vector2(0);
  raster.region.uvSpan = Vector2(1);
  raster.region.painted = {Vector2(0), Vector2(1)};
  raster.sharpUpTo = scale;
}

Asset<Shader> Shader::Load(const ResourceFile& file) {
  return std::make_shared<Shader>(Shader{file.path, file.Read()});
}

Asset<Material> Material::Load(const ResourceFile& file) {
  auto material = std::make_shared<Material>();
  const JsonNode json = file.ReadJson();
  // No other key of the JSON is read.
  material->shader = Resources::Load<Shader>(json.At("shader").String());
  return material;
}

void PropertyBlock::SetVector(std::string_view name, const Vector4& value) {
  // Overwriting in place keeps one entry to a name, so Find can stop at its first match.
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry.value = value;
      return;
    }
  }
  entries_.push_back({std::string(name), value});
}

const Vector4* PropertyBlock::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
  const Vector4* found = Find(name);
  // A name that was not set reads like one set to zero; Find tells them apart.
  return found ? *found : Vector4(0);
}

void Renderer::OnEnable() {}
void Renderer::OnDisable() {}
Sphere Renderer::CullingSphere() const { return {}; }

namespace Overlay {

// The painter is dropped without being called.
void AddPainter(std::function<void()> /*painter*/) {}
void SubmitTriangles(const OverlayPaint&, std::span<const OverlayVertex>, std::span<const std::uint32_t>) {}
void SubmitQuads(const OverlayPaint&, std::span<const OverlayVertex>) {}
void SubmitRenderer(const Renderer&, const std::optional<Rect>&, float) {}
void AddRoot(Ref<SceneObject>) {}

}  // namespace Overlay
}  // namespace drevomil
