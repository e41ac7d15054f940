/*
 * Sweeps a bar from empty to full over and over until it is stopped, then moves it to a slot drawn
 * by weight. The draw in Roll decides the result, not the place where the sweep was stopped.
 * UnknowIndex reads the slot under the sweep while it runs and the drawn one afterwards.
 */
#include "ui/battle/CursorHandler.h"

#include <cmath>
#include <numeric>

#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

void CursorHandler::CursorInfo::Describe(Schema& schema) {
  schema.Field("start", &CursorInfo::start).Field("end", &CursorInfo::end).Field("index", &CursorInfo::index);
}

void CursorHandler::Describe(Schema& schema) {
  schema.Required("cursorInfos", &CursorHandler::cursorInfos)
      .Required("barRect", &CursorHandler::barRect)
      .Required("progress", &CursorHandler::progress)
      .Field("cursorMark", &CursorHandler::cursorMark)
      .Field("loopDuration", &CursorHandler::loopDuration);
}

// Writing the test as a negation also refuses a loopDuration that is not a number.
void CursorHandler::Validate() const {
  if (!(loopDuration > 0)) throw ContentError("the cursor's loopDuration must be above 0");
  for (const CursorInfo& slot : cursorInfos) {
    if (slot.start < 0 || slot.end <= slot.start) {
      throw ContentError("a slot of the bar must start at 0 or later and end after its start");
    }
  }
}

float CursorHandler::BarWidth() const { return barRect ? Widget::Of(*barRect).Size().x : 0; }

void CursorHandler::Update() {
  if (!progress || isStopped) return;
  // With a loopDuration of 2, a duration of 3.5 leaves 150 hundredths after one full sweep, so the
  // bar is filled to 0.75.
  duration += Time::Delta();
  // The time within the sweep, in hundredths of a second, as a part of the sweep.
  progress->fillAmount = std::fmod(duration * 100, loopDuration * 100) / 100 / loopDuration;
  PlaceMark();
}

int CursorHandler::UnknowIndex() const {
  if (isStopped) return index;
  const float pixel = BarWidth() * (progress ? progress->fillAmount : 0);
  for (const CursorInfo& slot : cursorInfos) {
    // The end is exclusive, so a pixel shared by two touching slots counts for the later one. A
    // pixel in no slot yields 1.
    if (static_cast<float>(slot.start) <= pixel && pixel < static_cast<float>(slot.end)) return slot.index;
  }
  return 1;
}

void CursorHandler::SetIsStopped(bool stopped) {
  // Only the change from running to stopped draws; stopping again keeps the result.
  if (stopped && !isStopped) Roll();
  isStopped = stopped;
}

// Weights 10, 30, 60 and a roll of 25: 25 exceeds 10, the remaining 15 fits within 30, so index 1
// is picked. A roll above the total picks nothing.
std::optional<int> CursorHandler::PickSlot(std::span<const float> weights, float roll) {
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    if (roll <= weights[i]) return i;
    roll -= weights[i];
  }
  return std::nullopt;
}

void CursorHandler::Roll() {
  const std::vector<float>& weights = StaticDatas->RewardCoinPowerProps;
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  const std::optional<int> picked = PickSlot(weights, Random::Range(0.f, total));
  if (!picked || cursorInfos.empty()) return;
  // Weights beyond the number of slots all fall to the last slot.
  const CursorInfo& slot = cursorInfos[std::min(*picked, static_cast<int>(cursorInfos.size()) - 1)];
  const int pixel = Random::Range(slot.start, slot.end);
  const float width = BarWidth();
  if (progress && width > 0) progress->fillAmount = Clamp(static_cast<float>(pixel) / width, 0.f, 1.f);
  index = slot.index;
  PlaceMark();
}

void CursorHandler::PlaceMark() {
  if (!cursorMark || !progress) return;
  Widget& mark = Widget::Of(*cursorMark);
  mark.SetAnchoredPosition(Vector2(BarWidth() * progress->fillAmount, mark.AnchoredPosition().y));
}

}  // namespace drevomil
