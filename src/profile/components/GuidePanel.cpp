/*
 * Shows one guide overlay at a time and moves its highlight to a registered control or to a point
 * of the battle. `TriggerGuide` builds the overlay, or for a repeat reuses the one on show, and
 * counts the shows in the step's record; `FinishedGuide` takes it away. That count also picks the
 * world position to point at.
 */
#include "profile/components/GuidePanel.h"

#include "engine/Log.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "profile/GuideManager.h"
#include "profile/components/Guide.h"
#include "profile/components/GuidePassThrough.h"

namespace drevomil {

void GuidePanel::Describe(Schema& /*schema*/) {}

Ref<SceneObject> GuidePanel::GetGuideTargetObject(const GuideStaticData& data) {
  const auto found = GuideManager->GuideObjectDic.find(data.GuideObject);
  return found == GuideManager->GuideObjectDic.end() ? nullptr : found->second;
}

Vector3 GuidePanel::WordToCanvasPos(Vector3 world) {
  // Interface units are screen points, so the screen point is the place in the interface's plane.
  const std::optional<Vector2> screen = ProfilePort->WorldToScreenPoint(world);
  return screen ? Vector3(screen->x, screen->y, 0) : Vector3(0);
}

bool GuidePanel::PointAtTarget(const Ref<Guide>& guide, const GuideStaticData& data) const {
  const Ref<SceneObject> control = GetGuideTargetObject(data);
  if (!control || !control->GetComponent<Widget>() || !guide || !guide->target) return false;
  guide->target->Object().SetPosition(Guide::ControlCentre(*control));
  guide->syncTarget = control;
  return true;
}

bool GuidePanel::PointAtWorldTarget(const Ref<Guide>& guide, const GuideInfo& info) {
  const std::vector<Vector3>& positions = info.StaticData.WorldTargetPositions;
  // Each show takes the next position: with three of them, counts 0, 1 and 2 point at one each,
  // and from 3 on the highlight is not moved here.
  if (!guide || !guide->target || info.ExecuteCount >= static_cast<int>(positions.size())) return false;
  guide->target->Object().SetPosition(WordToCanvasPos(positions[info.ExecuteCount]));
  return true;
}

void GuidePanel::TriggerGuide(GuideInfo& info, bool repeat) {
  Log::Info("Trigger Guide");
  GuideStaticData& data = info.StaticData;
  if (repeat && guideInstance) {
    const Ref<Guide> guide = guideInstance->GetComponent<Guide>();
    PointAtTarget(guide, data);
    // Set after the control's position, so the world position wins. `Guide` follows only
    // `syncTarget` by itself, so the hole has to be measured again here.
    if (!data.WorldTargetPerfab.empty() && PointAtWorldTarget(guide, info)) guide->UpdateTargetCenter();
  } else {
    if (data.GuidePrefabPath.empty()) return;
    // Loaded before the old overlay goes: if this throws, that one stays on show and the count is
    // unchanged.
    const Prefab overlay = Prefab::Load(data.GuidePrefabPath);
    // One overlay at a time.
    if (guideInstance) Destroy(guideInstance);
    guideInstance = Instantiate(overlay, Vector3(0), Quaternion(1, 0, 0, 0), Ref<SceneObject>(&Object()));
    guideInstance->SetLocalPosition(Vector3(0));
    guideInstance->SetActive(true);
    const Ref<Guide> guide = guideInstance->GetComponent<Guide>();
    PointAtTarget(guide, data);
    if (!data.WorldTargetPerfab.empty()) {
      if (const Prefab marks = Prefab::Find(data.WorldTargetPerfab)) {
        // The positions stay in the step's record for repeats; without clearing, building the
        // overlay again would append the same marks twice.
        data.WorldTargetPositions.clear();
        for (const Ref<SceneObject>& mark : marks->Children())
          data.WorldTargetPositions.push_back(mark->Position());
        PointAtWorldTarget(guide, info);
      }
    }
    if (data.PassEventType != GuideObjectEventType::None) {
      if (const Ref<GuidePassThrough> pass =
              guideInstance->GetComponentInChildren<GuidePassThrough>(Search::All)) {
        pass->Bind(data.PassEventType, GetGuideTargetObject(data));
      }
    }
  }
  ++info.ExecuteCount;
}

void GuidePanel::FinishedGuide() {
  if (guideInstance) Destroy(guideInstance);
  // With the reference empty, a later repeat builds a new overlay instead of reaching for the
  // destroyed one.
  guideInstance = nullptr;
}

}  // namespace drevomil
