/*
 * Fills a material that starts from its default values with a resource's JSON, and names its two
 * fields for the schema.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/Schema.h"

namespace drevomil {

Asset<PhysicsMaterial> PhysicsMaterial::Load(const ResourceFile& file) {
  auto material = std::make_shared<PhysicsMaterial>();
  ReadValue(file.ReadJson(), *material);
  return material;
}

void PhysicsMaterial::Describe(Schema& schema) {
  schema.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

}  // namespace drevomil
