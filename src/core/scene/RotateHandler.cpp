/*
 * Exposes the per-frame rotation to the schema as the field "RotateSpeed".
 */
#include "core/scene/RotateHandler.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void RotateHandler::Describe(Schema& schema) { schema.Field("RotateSpeed", &RotateHandler::RotateSpeed); }

}  // namespace drevomil
