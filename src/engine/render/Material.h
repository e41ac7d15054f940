/// How a surface is coloured: a fragment shader and the values that it reads.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/PropertyBlock.h"

namespace drevomil {

/// GLSL ES 3.00, compiled after Shaders/Prelude.glsl, which declares what every shader is given.
struct Shader {
  static constexpr std::string_view kExtension = ".frag";
  static Asset<Shader> Load(const ResourceFile& file);

  std::string name;
  std::string source;
};

/// A JSON file: `{"shader": "Shaders/Gray", "values": {"_Amount": 1, "_Center": [0, 0], "_Tint": "jade"}}`,
/// and `"opaque": true` for what covers all behind it, such as a ground. It is shared; whoever draws with it
/// brings a `PropertyBlock` for values of their own.
struct Material {
  static constexpr std::string_view kExtension = ".mat";
  static Asset<Material> Load(const ResourceFile& file);

  Asset<Shader> shader;
  PropertyBlock values;
  /// Drawn without blending: what it draws replaces what lies behind, which in software saves reading it.
  bool opaque = false;
};

}  // namespace drevomil
