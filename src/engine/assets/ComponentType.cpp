/*
 * Gives a component class its short name and lets the class describe itself into the schema it
 * owns.
 */
#include "engine/assets/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/assets/Schema.h"

namespace drevomil {

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Without a colon the search gives npos, and npos + 1 wraps to 0, so the whole name stays.
  return name.substr(name.find_last_of(':') + 1);
}

ComponentType::ComponentType(const std::type_info& type, Component* (*make)(), void (*describe)(Schema&))
    : name_(ClassName(type)), make_(make), schema_(std::make_unique<Schema>()) {
  describe(*schema_);
}

// Defined here because destroying the unique_ptr needs the complete Schema.
ComponentType::~ComponentType() = default;

}  // namespace drevomil
