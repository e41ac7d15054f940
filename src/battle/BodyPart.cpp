/*
 * Sets a bone up from its object's name and hands its attached effects back to the pool before it
 * goes.
 */
#include "battle/BodyPart.h"

#include <algorithm>
#include <cctype>

#include "battle/Agent.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Rigidbody.h"

namespace drevomil {

void BodyPart::Describe(Schema& schema) { schema.Field("Owner", &BodyPart::Owner); }

void BodyPart::Awake() {
  Rigidbody = Object().GetComponent<class Rigidbody>();
  Object().SetLayer(Layers->BodyPartLayer);
  std::string name = Object().Name();
  // tolower is undefined for negative char values, hence the unsigned char.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  isHead = name.find("head") != std::string::npos;
}

Vector3 BodyPart::Offset() const {
  return Owner ? Object().Position() - Owner->Object().Position() : Vector3(0);
}

void BodyPart::OnDestroy() {
  for (const Ref<SceneObject>& effect : effects) {
    if (!effect) continue;
    // Detached first, so that the effect is not destroyed along with the bone's object.
    effect->SetParent(nullptr);
    if (GamePoolManager::instance.Exists()) GamePoolManager::instance->Despawn(effect);
  }
  effects.clear();
}

}  // namespace drevomil
