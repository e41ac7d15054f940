/// The shared buffers of the bullets' physics queries. A strike can fire triggers that query again from
/// inside the walk of an outer query's result, so each depth of such nesting has its own buffer; they are
/// made once and then reused, and no query allocates.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace drevomil {

class QueryBuffers {
 public:
  static constexpr int kColliders = 512;
  static constexpr int kHits = 1024;

  /// Holds the buffers of one depth while it lives.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    std::span<Ref<Collider>> Colliders() { return level_->colliders; }
    std::span<RaycastHit> Hits() { return level_->hits; }

    struct Level {
      std::array<Ref<Collider>, kColliders> colliders;
      std::array<RaycastHit, kHits> hits;
    };

   private:
    Level* level_;
  };

 private:
  static std::vector<std::unique_ptr<Scope::Level>>& Levels();
  static int& Depth();
};

}  // namespace drevomil
