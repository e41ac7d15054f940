/*
 * Keeps the lists of renderers and effects, and turns the renderers into one frame of vertices,
 * indices and draw calls. Build empties the frame, then BuildWorld culls, sorts and draws what the
 * main camera sees, and BuildOverlay runs the painters, which draw through Submit or OverlayBrush.
 * Effects are advanced apart from this, in a hook on the Effects phase. Renderers under an overlay
 * root are left out of the world pass, so they show only if a painter submits them.
 */
#include "engine/render/Stage.h"

#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Brush.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"

namespace drevomil {

Stage::Stage() {
  Engine::Current().AddHook(FramePhase::Effects, [this] { AdvanceEffects(); });
}

namespace {

/// Lists whose members know their place, so that leaving costs no search.
template <class T>
void Enlist(std::vector<T*>& list, T& member, int T::*place) {
  member.*place = static_cast<int>(list.size());
  list.push_back(&member);
}

// The order of the list is not kept: the last member fills the gap. Dismissing A from A, B, C
// leaves C, B, with C's place now 0. The member's own place is set to -1 at the end, because it
// may itself be the last one; a second dismissal then does nothing.
template <class T>
void Dismiss(std::vector<T*>& list, T& member, int T::*place) {
  const int index = member.*place;
  if (index < 0) return;
  T* last = list.back();
  list[index] = last;
  last->*place = index;
  list.pop_back();
  member.*place = -1;
}

}  // namespace

void Stage::Add(Renderer& renderer) { Enlist(renderers_, renderer, &Renderer::stageIndex_); }

void Stage::Remove(Renderer& renderer) { Dismiss(renderers_, renderer, &Renderer::stageIndex_); }

void Stage::AddEffect(EffectRenderer& effect) { Enlist(effects_, effect, &EffectRenderer::effectIndex_); }

void Stage::RemoveEffect(EffectRenderer& effect) { Dismiss(effects_, effect, &EffectRenderer::effectIndex_); }

void Stage::AdvanceEffects() {
  // An effect may switch others off as it advances, so each is looked up anew.
  std::vector<Ref<EffectRenderer>> running;
  running.reserve(effects_.size());
  // Works from a copy, since Dismiss moves the last effect into a freed place, where a loop over
  // the list itself could miss it.
  for (EffectRenderer* effect : effects_) running.emplace_back(effect);
  for (const Ref<EffectRenderer>& effect : running) {
    if (!effect || effect->effectIndex_ < 0) continue;
    const float seconds = effect->useUnscaledTime ? Time::RealDelta() : Time::Delta();
    Log::Guard("effect", [&] { effect->Advance(seconds); });
  }
}

bool Stage::IsOverlaid(const SceneObject& object) const {
  for (const Ref<SceneObject>& root : overlayRoots) {
    if (root && object.IsWithin(*root)) return true;
  }
  return false;
}

FrameStats Stage::Build(Frame& frame) {
  frame.vertices.clear();
  frame.indices.clear();
  frame.calls.clear();
  frame.size = Screen::Size();
  frame.time = Time::RealNow();
  frame.background = kBlack;
  std::erase_if(overlayRoots, [](const Ref<SceneObject>& root) { return !root; });
  FrameStats stats;
  BuildWorld(frame, stats);
  stats.worldDrawCalls = static_cast<int>(frame.calls.size());
  BuildOverlay(frame);
  stats.overlayDrawCalls = static_cast<int>(frame.calls.size()) - stats.worldDrawCalls;
  stats.triangles = static_cast<int>(frame.indices.size() / 3);
  return stats;
}

void Stage::BuildWorld(Frame& frame, FrameStats& stats) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const View view = View::Of(*camera, frame.size);
  frame.background = camera->background;
  frame.viewProjection = view.Projection() * view.ViewMatrix();

  // Depth is measured along the flattened view direction; where that is zero, the flattened up
  // direction serves instead.
  Vector3 ground = Normalized(Flat(view.forward));
  if (ground == kZero) ground = Normalized(Flat(view.up));
  items_.clear();
  for (const Renderer* renderer : renderers_) {
    const SceneObject& object = renderer->Object();
    if (!(MaskOf(object.Layer()) & camera->cullingMask)) continue;
    const Sphere sphere = renderer->CullingSphere();
    if (sphere.radius <= 0 || !view.Sees(sphere)) continue;
    if (!overlayRoots.empty() && IsOverlaid(object)) continue;
    // At equal layer and order the greater depth is drawn first, so that nearer things cover it.
    // Of depths 12 and 8, the 12 goes first; a bias of 5 makes it 7 and puts it on top.
    const float depth = dot(object.Position() - view.position, ground) - renderer->sortingBias;
    items_.push_back({renderer, static_cast<int>(renderer->sortingLayer), renderer->sortingOrder, depth,
                      object.InstanceId()});
  }
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Objects at equal depth are ordered by id, whatever Dismiss has done to the list.
    return a.id < b.id;
  });
  stats.visibleRenderers = static_cast<int>(items_.size());

  Brush brush(frame, view, false);
  for (const Item& item : items_) {
    brush.Begin(*item.renderer);
    Log::Guard("drawing", [&] { item.renderer->Draw(brush); });
  }
}

void Stage::BuildOverlay(Frame& frame) {
  // Renderers under a canvas keep their objects' depth, which must not clip them.
  constexpr float kDeepest = 1e6f;
  frame.screenProjection =
      glm::orthoLH_NO(0.f, float(frame.size.x), 0.f, float(frame.size.y), -kDeepest, kDeepest);
  if (painters.empty()) return;
  Brush brush(frame, View::Flat(frame.size), true);
  overlayBrush_ = &brush;
  for (std::size_t i = 0; i < painters.size(); ++i) Log::Guard("overlay", painters[i]);
  // The brush lives only as long as this call, so the pointer must not outlast it; null is also
  // what makes OverlayBrush throw outside the painters.
  overlayBrush_ = nullptr;
}

void Stage::Submit(const Renderer& renderer, const std::optional<Rect>& clip, float alpha,
                   const PropertyBlock* values) {
  if (!renderer.IsActiveAndEnabled()) return;
  Brush& brush = OverlayBrush();
  brush.Begin(renderer, alpha, clip, values);
  renderer.Draw(brush);
}

Brush& Stage::OverlayBrush() {
  if (!overlayBrush_) throw std::logic_error("only an overlay painter may submit");
  return *overlayBrush_;
}

}  // namespace drevomil
