/// Named shader values, laid over those of a material.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace drevomil {

/// A value that is not set reads as zero.
class PropertyBlock {
 public:
  struct Entry {
    std::string name;
    /// A shader takes as many parts as its uniform has.
    Vector4 value;
    bool operator==(const Entry&) const = default;
  };

  void SetVector(std::string_view name, const Vector4& value);
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  Vector4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  /// Null when it is not set.
  const Vector4* Find(std::string_view name) const;

  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool operator==(const PropertyBlock&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace drevomil
