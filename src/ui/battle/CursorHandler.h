/// The multiplier bar of the battle report: a cursor sweeps the bar while the player makes up their mind,
/// and stopping it rolls the multiplier by the tuning weights, whatever the cursor showed, then moves the
/// cursor into the rolled slot.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class Image;

class CursorHandler : public Component {
 public:
  /// One slot of the bar, in pixels from its left end.
  struct CursorInfo {
    static void Describe(Schema& schema);

    int start = 0;
    /// The pixel after the last.
    int end = 0;
    /// The multiplier that the slot pays.
    int index = 1;
  };

  static void Describe(Schema& schema);

  bool IsStopped() const { return isStopped; }
  /// Stopping a running cursor rolls the multiplier; anything else only sets the flag.
  void SetIsStopped(bool stopped);
  /// The multiplier to show: the rolled one when stopped, else that of the slot under the cursor.
  int UnknowIndex() const;
  int CurrentIndex() const { return index; }

  /// The slot that a roll of `roll`, drawn from 0 to the weights' sum, falls in; none when it lies past
  /// their sum.
  static std::optional<int> PickSlot(std::span<const float> weights, float roll);

  std::vector<CursorInfo> cursorInfos;
  /// The bar, whose width the slots' pixels are measured on.
  Ref<SceneObject> barRect;
  /// Filled up to the cursor.
  Ref<Image> progress;
  /// Optional: a pointer kept at the cursor.
  Ref<SceneObject> cursorMark;
  /// Seconds per sweep.
  float loopDuration = 1;
  /// The rolled multiplier.
  int index = 1;
  /// Scaled seconds that the cursor has run, over every battle.
  float duration = 0;
  bool isStopped = false;

 protected:
  void Update() override;
  void Validate() const override;

 private:
  float BarWidth() const;
  void Roll();
  void PlaceMark();
};

}  // namespace drevomil
