/// The renderers that are enabled, and the building of a frame from them.
#pragma once

#include <functional>
#include <vector>

#include "engine/PerRun.h"
#include "engine/render/Frame.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace drevomil {

class Brush;

class Stage {
 public:
  Stage();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void AddEffect(EffectRenderer& effect);
  void RemoveEffect(EffectRenderer& effect);

  /// The world through the main camera, then the overlay's painters.
  FrameStats Build(Frame& frame);
  /// Draws a renderer on the overlay, while a painter runs.
  void Submit(const Renderer& renderer, const std::optional<Rect>& clip, float alpha,
              const PropertyBlock* values);
  /// The brush that painters submit to; throws outside them.
  Brush& OverlayBrush();
  bool IsOverlaid(const SceneObject& object) const;

  std::vector<std::function<void()>> painters;
  std::vector<Ref<SceneObject>> overlayRoots;

 private:
  struct Item {
    const Renderer* renderer;
    int layer;
    int order;
    float depth;
    int id;
  };

  void AdvanceEffects();
  void BuildWorld(Frame& frame, FrameStats& stats);
  void BuildOverlay(Frame& frame);

  std::vector<Renderer*> renderers_;
  std::vector<EffectRenderer*> effects_;
  std::vector<Item> items_;
  Brush* overlayBrush_ = nullptr;
};

inline constexpr PerRun<Stage> stage;

}  // namespace drevomil
