/*
 * Turns the direct children of an object into a single zone of spawn points and offers three
 * operations on them through the schema. `ResetPointData` fills `Datas`, and `AlignToGround` moves
 * just the points listed there, so children added later need another reset first.
 */
#include "battle/tools/ScenePointHandler.h"

#include "battle/GameHelperGround.h"
#include "engine/Log.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"

namespace drevomil {

void ZoneTemplateInfo::Describe(Schema& schema) {
  schema.Field("EnemyPoints", &ZoneTemplateInfo::EnemyPoints);
}

void AnchorPointData::Describe(Schema& schema) { schema.Field("Infos", &AnchorPointData::Infos); }

void ScenePointHandler::Describe(Schema& schema) {
  schema.Field("Datas", &ScenePointHandler::Datas)
      .Operation("ShowPoints", &ScenePointHandler::ShowPoints)
      .Operation("ResetPointData", &ScenePointHandler::ResetPointData)
      .Operation("AlignToGround", &ScenePointHandler::AlignToGround);
}

void ScenePointHandler::ShowPoints() {
  // The hierarchy is listed before anything is switched on, so activation can't disturb the walk.
  std::vector<Ref<SceneObject>> hierarchy;
  Object().Walk([&](SceneObject& object) { hierarchy.emplace_back(&object); });
  for (const Ref<SceneObject>& object : hierarchy) {
    if (object) object->SetActive(true);
  }
}

void ScenePointHandler::ResetPointData() {
  ZoneTemplateInfo zone;
  for (const Ref<SceneObject>& child : Object().Children()) {
    child->SetActive(true);
    if (const Ref<Collider> collider = child->GetComponent<Collider>()) collider->SetTrigger(true);
    child->SetActive(false);
    zone.EnemyPoints.push_back(child);
  }
  // Replaces the former zones entirely; even without children one zone, then empty, remains.
  Datas = AnchorPointData{{std::move(zone)}};
  Log::Error("Datas count: {}", Datas.Infos.size());
}

void ScenePointHandler::AlignToGround() {
  constexpr float kSearchAbove = 100;
  constexpr float kSearchBelow = 500;
  for (const ZoneTemplateInfo& info : Datas.Infos) {
    for (const Ref<SceneObject>& point : info.EnemyPoints) {
      // Entries whose object is gone are skipped.
      if (point) point->SetPosition(GameHelper::AlignToGround(point->Position(), kSearchAbove, kSearchBelow));
    }
  }
}

}  // namespace drevomil
