/// The components that content may name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/ComponentType.h"

namespace drevomil {

class ComponentRegistry {
 public:
  /// Each is known by its class's name.
  template <class... T>
  void Add() {
    (types_.push_back(&ComponentType::Of<T>()), ...);
  }

  const ComponentType* Find(std::string_view name) const {
    for (const ComponentType* type : types_) {
      if (type->Name() == name) return type;
    }
    return nullptr;
  }

 private:
  std::vector<const ComponentType*> types_;
};

}  // namespace drevomil
