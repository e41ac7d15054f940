/// What a collider's surface is made of. Materials are told apart by identity.
#pragma once

#include "engine/assets/Resources.h"

namespace drevomil {

class Schema;

/// Two surfaces that meet use the mean of their values.
struct PhysicsMaterial {
  static constexpr std::string_view kExtension = ".json";
  static Asset<PhysicsMaterial> Load(const ResourceFile& file);
  static void Describe(Schema& schema);

  float friction = 0.6f;
  float bounciness = 0;
};

}  // namespace drevomil
