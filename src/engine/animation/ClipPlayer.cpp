/*
 * Advances the enabled clip players from one hook in the engine's animation phase. OnEnable puts a
 * player on the list, and Run drops it once it is found disabled or destroyed.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Schema.h"

namespace drevomil {

/// Advances the enabled players once a frame.
class AnimationPass {
 public:
  AnimationPass() {
    // The hook keeps this pointer, so the pass must stay at one address; PerRun makes it on the
    // heap.
    Engine::Current().AddHook(FramePhase::Animation, [this] { Run(); });
  }

  void Admit(ClipPlayer& player) {
    // A player switched off and on between passes is still listed, and a second entry would
    // advance it twice a frame.
    if (std::exchange(player.inPass_, true)) return;
    players_.emplace_back(&player);
  }

 private:
  void Run() {
    // Those enabled during the pass begin with the next one.
    for (std::size_t i = 0, count = players_.size(); i < count; ++i) {
      const Ref<ClipPlayer>& player = players_[i];
      if (!player || !player->IsActiveAndEnabled() || player->paused) continue;
      const float seconds = player->realTime ? Time::RealDelta() : Time::Delta();
      // Advance may enable other players and so move the vector's storage, which is why player is
      // not used after it.
      Log::Guard("animation", [&] { player->Advance(seconds); });
    }
    std::erase_if(players_, [](const Ref<ClipPlayer>& player) {
      if (player && player->IsActiveAndEnabled()) return false;
      // Lets a later OnEnable list the player again. Paused players stay listed.
      if (player) player->inPass_ = false;
      return true;
    });
  }

  std::vector<Ref<ClipPlayer>> players_;
};

namespace {

constexpr PerRun<AnimationPass> animationPass;

}  // namespace

void ClipPlayer::Describe(Schema& schema) { schema.Field("realTime", &ClipPlayer::realTime); }

void ClipPlayer::OnEnable() {
  paused = false;
  animationPass->Admit(*this);
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Add<Animation, Animator, StateBehaviour>();
}

}  // namespace drevomil
