/*
 * Hands each nested Scope its own Level by counting the depth up on construction and down on
 * destruction, so scopes must end in the reverse order of their creation.
 */
#include "combat/QueryBuffers.h"

#include "engine/PerRun.h"

namespace drevomil {

namespace {

struct Store {
  // Held by pointer, so that growing the vector does not move the levels outer scopes point to.
  std::vector<std::unique_ptr<QueryBuffers::Scope::Level>> levels;
  int depth = 0;
};
constexpr PerRun<Store> store;

}  // namespace

std::vector<std::unique_ptr<QueryBuffers::Scope::Level>>& QueryBuffers::Levels() { return store->levels; }
int& QueryBuffers::Depth() { return store->depth; }

QueryBuffers::Scope::Scope() {
  auto& levels = Levels();
  const int depth = Depth()++;
  if (depth >= static_cast<int>(levels.size())) levels.push_back(std::make_unique<Level>());
  level_ = levels[depth].get();
}

QueryBuffers::Scope::~Scope() { --Depth(); }

}  // namespace drevomil
