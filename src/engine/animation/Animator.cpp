/*
 * Runs a machine of states in which every change goes through Enter: it tells the old state's
 * behaviours, resets the clock, takes the first pose and tells the new behaviours. Play and
 * SetTrigger turn names into such a change, and Advance moves the clock and follows the next
 * state. Callbacks may change the state at nearly any step. Each Enter therefore raises visit_,
 * and code that has run a callback compares it with its own copy and gives up when they differ.
 */
#include "engine/animation/Animator.h"

#include <set>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"

namespace drevomil {

void StateBehaviour::Describe(Schema& schema) { schema.Required("states", &StateBehaviour::states); }

void StateBehaviour::Validate() const {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) throw ContentError("there is no Animator beside it");
  for (const std::string& state : states) {
    // A misspelt name would otherwise just never match, and the behaviour would stay silent.
    if (!animator->HasState(state)) throw ContentError("the Animator has no state " + state);
  }
}

void Animator::State::Describe(Schema& schema) {
  schema.Required("name", &State::name)
      .Field("clip", &State::clip)
      .Field("next", &State::next)
      .Field("onFinished", &State::onFinished);
}

void Animator::Trigger::Describe(Schema& schema) {
  schema.Required("name", &Trigger::name).Field("from", &Trigger::from).Required("to", &Trigger::to);
}

void Animator::Describe(Schema& schema) {
  ClipPlayer::Describe(schema);
  schema.Required("states", &Animator::states).Field("triggers", &Animator::triggers);
}

void Animator::Play(std::string_view state) {
  const int index = IndexOf(state);
  if (index == kNoState)
    throw std::invalid_argument(fmt::format("{} has no state {}", Object().Path(), state));
  // Tested after the lookup, so an unknown name throws even when the animator is disabled.
  if (IsActiveAndEnabled()) Enter(index);
}

void Animator::SetTrigger(std::string_view name) {
  if (!IsActiveAndEnabled()) return;
  const std::string_view present = CurrentState();
  for (const Trigger& trigger : triggers) {
    // List order decides: a trigger for all states hides a later one of the same name. Returning
    // here also keeps one call from taking a second trigger out of the state just entered.
    if (trigger.name == name && (trigger.from.empty() || trigger.from == present)) return Play(trigger.to);
  }
}

std::string_view Animator::CurrentState() const {
  return current_ == kNoState ? std::string_view() : states[current_].name;
}

float Animator::NormalizedTime() const {
  if (current_ == kNoState) return 0;
  const Asset<AnimationClip>& clip = states[current_].clip;
  // A state with no clip, or one of no length, counts as played through. Otherwise 3 seconds into
  // a clip of 2 gives 1.5.
  return clip && clip->length > 0 ? time_ / clip->length : 1;
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  if (!states.empty()) Enter(0);
}

int Animator::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? kNoState : static_cast<int>(found - states.begin());
}

void Animator::Enter(int state) {
  const int visit = ++visit_;
  // Emptied before the callbacks run, so that an Enter from inside one does not send the same
  // exits again.
  const std::vector<Ref<StateBehaviour>> leaving = std::exchange(behaviours_, {});
  for (const Ref<StateBehaviour>& behaviour : leaving) {
    if (behaviour) Log::Guard("state behaviour", [&] { behaviour->OnStateExit(); });
    // An exit callback has moved on to another state, which takes over from here.
    if (visit_ != visit) return;
  }
  // Changed only after the exit callbacks, which still see the old state as the current one.
  current_ = state;
  time_ = 0;
  finished_ = false;
  if (state == kNoState) return;
  const std::string& name = states[state].name;
  for (const Ref<StateBehaviour>& behaviour : Object().GetComponents<StateBehaviour>()) {
    // Chosen once per visit: a behaviour enabled later hears nothing until a state it names is
    // next entered.
    if (behaviour->IsEnabled() && std::ranges::find(behaviour->states, name) != behaviour->states.end()) {
      behaviours_.push_back(behaviour);
    }
  }
  Pose();
  // Loops over a copy, because a callback that enters another state replaces behaviours_. The
  // check comes before each call since the pose, too, can change the state or disable the
  // animator.
  for (const Ref<StateBehaviour>& behaviour : std::vector(behaviours_)) {
    if (visit_ != visit || !IsActiveAndEnabled()) return;
    if (behaviour) Log::Guard("state behaviour", [&] { behaviour->OnStateEnter(); });
  }
}

bool Animator::Finished() const {
  const Asset<AnimationClip>& clip = states[current_].clip;
  // Looping makes no difference here, so a looping clip also hands over to the next state after
  // one round. Needs a present state, as kNoState is no index.
  return !clip || time_ + kClipSlackSeconds >= clip->length;
}

void Animator::Pose() {
  const Asset<AnimationClip>& clip = states[current_].clip;
  if (clip) clip->Sample(Object(), clip->loop ? Repeat(time_, clip->length) : std::min(time_, clip->length));
}

void Animator::Advance(float seconds) {
  if (current_ == kNoState) return;
  const int visit = visit_;
  time_ += seconds;
  Pose();
  const float normalized = NormalizedTime();
  for (const Ref<StateBehaviour>& behaviour : std::vector(behaviours_)) {
    if (visit_ != visit || !IsActiveAndEnabled()) return;
    if (behaviour) Log::Guard("state behaviour", [&] { behaviour->OnStateUpdate(normalized); });
  }
  if (visit_ != visit || finished_ || !Finished()) return;
  // Set before the handler runs and cleared only by Enter, so a state that stays reports its end
  // once per visit.
  finished_ = true;
  State& state = states[current_];
  state.onFinished();
  // A change made by the handler wins over the written next state. The next one starts from 0:
  // time beyond the clip's end is not carried over.
  if (visit_ == visit && !state.next.empty()) Play(state.next);
}

void Animator::Validate() const {
  std::set<std::string_view> names;
  for (const State& state : states) {
    if (state.name.empty()) throw ContentError("every state needs a name");
    if (!names.insert(state.name).second) throw ContentError("two states are named " + state.name);
  }
  // An empty name passes, as it stands for no next state or for a trigger that works in all. It
  // runs after all names are gathered, so a state may name a later one.
  const auto check = [&](const std::string& name, std::string_view role) {
    if (!name.empty() && !names.contains(name))
      throw ContentError(fmt::format("{} {} is no state", role, name));
  };
  for (const State& state : states) {
    check(state.next, "the next state");
    if (!state.clip) continue;
    try {
      state.clip->CheckTargets(Object());
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("state {}: {}", state.name, error.what()));
    }
  }
  for (const Trigger& trigger : triggers) {
    if (trigger.name.empty() || trigger.to.empty())
      throw ContentError("every trigger needs a name and a state");
    check(trigger.from, "the trigger's from");
    check(trigger.to, "the trigger's to");
  }
}

}  // namespace drevomil
