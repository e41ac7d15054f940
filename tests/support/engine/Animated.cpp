/*
 * Turns each state callback into one line of text, asking the animator for the state's name at
 * that moment.
 */
#include "support/engine/Animated.h"

#include <fmt/core.h>

namespace drevomil {

std::string StateRecorder::State() const { return std::string(GetComponent<Animator>()->CurrentState()); }

void StateRecorder::OnStateEnter() {
  heard.push_back("enter " + State());
  // The entry is written before the switch, so lines from the diverted state follow it.
  if (!divertTo.empty()) GetComponent<Animator>()->Play(divertTo);
}

void StateRecorder::OnStateUpdate(float normalizedTime) {
  heard.push_back(fmt::format("update {} {:.2f}", State(), normalizedTime));
}

void StateRecorder::OnStateExit() { heard.push_back("exit " + State()); }

}  // namespace drevomil
