/*
 * Show writes and styles the number, throws its body with a random force, and starts a tween that
 * swells it, shrinks it and hands the object back to the pool. Calls on a pooled object follow one
 * another, so each sets every style anew and the tween's end puts the scale back.
 */
#include "combat/HitEnemyNumberHandler.h"

#include <fmt/format.h>

#include "core/GamePoolManager.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Text.h"

namespace drevomil {

namespace {

constexpr float kSideForceLow = 100;
constexpr float kSideForceHigh = 120;
constexpr float kUpForceLow = 600;
constexpr float kUpForceHigh = 620;
constexpr float kHeadKillForce = 1.1f;
constexpr float kPop = 1.2f;
constexpr float kHeadKillPop = 1.32f;
constexpr float kPopSeconds = 0.1f;
constexpr float kShrink = 0.001f;
constexpr float kShrinkSeconds = 0.6f;

}  // namespace

void HitEnemyNumberHandler::Describe(Schema& schema) {
  // Show uses the text without a check, so content must supply it; the body may be left out.
  schema.Required("text", &HitEnemyNumberHandler::text)
      .Field("body", &HitEnemyNumberHandler::body)
      .Field("headKillColor", &HitEnemyNumberHandler::headKillColor);
}

void HitEnemyNumberHandler::Show(float damage, bool isHeadKill) {
  // Rounded to a whole number: 12.6 is shown as 13.
  text->SetText(fmt::format("{:.0f}", damage));
  text->color = isHeadKill ? headKillColor : kWhite;
  text->fontSize = static_cast<float>(isHeadKill ? kHeadKillFontSize : kFontSize);
  if (body) {
    const float strength = isHeadKill ? kHeadKillForce : 1;
    const auto side = [] {
      // The sign is drawn apart from the size, so each sideways force is at least 100 one way or
      // the other.
      return Random::Range(kSideForceLow, kSideForceHigh) * (Random::Value() < 0.5f ? -1.f : 1.f);
    };
    body->AddForce(Vector3(side(), Random::Range(kUpForceLow, kUpForceHigh), side()) * strength);
  }
  Ref<SceneObject> self = &Object();
  const Vector3 size = self->LocalScale();
  self->SetLocalScale(size);
  Tween::Sequence(self)
      .Append(Tween::Scale(self, size * (isHeadKill ? kHeadKillPop : kPop), kPopSeconds))
      .Append(Tween::Scale(self, size * kShrink, kShrinkSeconds))
      .OnComplete([self, size] {
        if (!self) return;
        // The next Show takes the present scale as its base, which would otherwise be a thousandth
        // of the size.
        self->SetLocalScale(size);
        GamePoolManager::instance->Despawn(self, 0);
      });
}

}  // namespace drevomil
