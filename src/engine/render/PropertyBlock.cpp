#include "engine/render/PropertyBlock.h"

#include <algorithm>

namespace drevomil {

void PropertyBlock::SetVector(std::string_view name, const Vector4& value) {
  // Kept in order of name, so that equal blocks compare equal however they were filled.
  const auto place = std::ranges::lower_bound(entries_, name, {}, &Entry::name);
  if (place != entries_.end() && place->name == name) {
    place->value = value;
  } else {
    entries_.insert(place, {std::string(name), value});
  }
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
  const Vector4* found = Find(name);
  return found ? *found : Vector4(0);
}

const Vector4* PropertyBlock::Find(std::string_view name) const {
  const auto place = std::ranges::lower_bound(entries_, name, {}, &Entry::name);
  return place != entries_.end() && place->name == name ? &place->value : nullptr;
}

}  // namespace drevomil
