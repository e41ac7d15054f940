#include "engine/scene/Ref.h"

#include <vector>

namespace drevomil {
namespace {

// Slot 0 is that of the default lifetime, whose generation 0 it never has. The table outlives every
// engine, so that a handle kept from one run reads as null in the next.
constexpr std::uint32_t kNeverAlive = 1;
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

const std::uint32_t* Lifetime::generations_ = &kNeverAlive;

Lifetime Lifetime::Begin() {
  if (freeSlots.empty()) {
    if (generations.empty()) generations.push_back(kNeverAlive);
    freeSlots.push_back(generations.size());
    generations.push_back(0);
    generations_ = generations.data();
  }
  Lifetime lifetime;
  lifetime.slot_ = freeSlots.back();
  lifetime.generation_ = generations[lifetime.slot_];
  freeSlots.pop_back();
  return lifetime;
}

void Lifetime::End() const {
  ++generations[slot_];
  freeSlots.push_back(slot_);
}

void NullRefError::Throw() { throw NullRefError(); }

}  // namespace drevomil
