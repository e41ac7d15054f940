/*
 * Answers three lookups over the pair tables of Texts.h through one linear search, each with its
 * own fallback, and gathers the seven day texts.
 */
#include "data/Texts.h"

#include <algorithm>

namespace drevomil::Texts {
namespace {

// Null means no entry. Otherwise the pointer aims into `entries` itself, so that table must
// outlive it.
template <class Entries, class Key>
const std::string_view* Lookup(const Entries& entries, const Key& key) {
  const auto found = std::ranges::find(entries, key, &Entries::value_type::first);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

std::string_view VideoPositionType(std::string_view tag) {
  const std::string_view* label = Lookup(VideoPositionTypes, tag);
  return label ? *label : tag;
}

std::string_view VideoPositionScene(std::string_view tag) {
  const std::string_view* scene = Lookup(VideoPositionScenes, tag);
  return scene ? *scene : "未知";
}

std::string_view RewardTypeName(RewardType type) {
  const std::string_view* name = Lookup(RewardTypeNames, type);
  return name ? *name : std::string_view();
}

// Calls the seven text functions anew each time; index 0 holds the first day.
std::array<std::string_view, 7> String_Days() {
  return {String_DayOne(),  String_DayTwo(), String_DayThree(), String_DayFour(),
          String_DayFive(), String_DaySix(), String_DaySeven()};
}

}  // namespace drevomil::Texts
