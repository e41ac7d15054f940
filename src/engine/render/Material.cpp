/*
 * Turns a shader's text and a material's JSON into shared assets, and throws on content that
 * cannot be used. A material's members are walked once, in whatever order the file has them, so
 * the check that a shader was named has to wait until the walk is over.
 */
#include "engine/render/Material.h"

#include "engine/assets/Schema.h"

namespace drevomil {

Asset<Shader> Shader::Load(const ResourceFile& file) {
  auto shader = std::make_shared<Shader>();
  shader->name = file.path;
  shader->source = file.Read();
  if (shader->source.find("main") == std::string::npos)
    throw ContentError(file.name + ": there is no main()");
  return shader;
}

Asset<Material> Material::Load(const ResourceFile& file) {
  const JsonNode root = file.ReadJson();
  auto material = std::make_shared<Material>();
  for (const auto& [key, node] : root.Members()) {
    if (key == "shader") {
      ReadValue(node, material->shader);
    } else if (key == "values") {
      for (const auto& [name, value] : node.Members()) {
        // Each value is stored as four floats, whatever it was written as, and parts that are not
        // given stay 0: 1 becomes (1, 0, 0, 0) and [3, 4] becomes (3, 4, 0, 0).
        Vector4 parts(0);
        if (value.IsNumber()) {
          parts.x = value.Float();
        } else if (value.IsString()) {
          Color color;
          ReadPlain(value, color);
          parts = {color.r, color.g, color.b, color.a};
        } else {
          const std::vector<JsonNode> items = value.Items();
          if (items.empty() || items.size() > 4) value.Fail("a value has one to four parts");
          for (std::size_t i = 0; i < items.size(); ++i) parts[static_cast<int>(i)] = items[i].Float();
        }
        material->values.SetVector(name, parts);
      }
    } else if (key == "opaque") {
      material->opaque = node.Bool();
    } else {
      node.Fail("a material has no field " + key);
    }
  }
  if (!material->shader) root.Fail("a material needs a shader");
  return material;
}

}  // namespace drevomil
