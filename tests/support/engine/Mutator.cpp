/*
 * Makes damaged variants of a content file and checks that a loader either takes each one or
 * refuses it with a clear message. Cuts and changed bytes work on the raw text; the other kinds
 * need it to parse as JSON, and put raw text in place of a value found in the document. The
 * choices come from the mutator's own generator, so their order is part of what a seed reproduces.
 * `ExpectLoadedOrRefused` then feeds the mutants to the loader and counts both outcomes.
 */
#include "support/engine/Mutator.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/ContentError.h"

namespace drevomil {
namespace {

using Json = nlohmann::ordered_json;

/// Stands where a value is replaced, and is swapped for raw text once the document is written out, so that
/// a replacement may be something that no JSON value writes, such as NaN or a key written twice.
constexpr std::string_view kMarker = "\"@@mutant@@\"";

constexpr int kLongFactor = 10;
constexpr std::size_t kLongSeeds = 5;

/// Values of other types, in place of one.
constexpr std::array<std::string_view, 9> kOtherTypes = {"0",    "\"text\"",   "[]",         "{}",  "null",
                                                         "true", "[1, \"a\"]", "{\"x\": 1}", "\"\""};

/// Numbers at and past the limits of an int, a float and a double, and words that some readers take as
/// numbers.
constexpr std::array<std::string_view, 22> kExtremes = {"1e308",
                                                        "-1e308",
                                                        "1e309",
                                                        "-1e999",
                                                        "-2147483649",
                                                        "2147483648",
                                                        "2147483647",
                                                        "-2147483648",
                                                        "9223372036854775808",
                                                        "-9223372036854775809",
                                                        "18446744073709551616",
                                                        "1e-320",
                                                        "-0",
                                                        "0.5",
                                                        "-1",
                                                        "3.5e38",
                                                        "-3.5e38",
                                                        "NaN",
                                                        "\"NaN\"",
                                                        "Infinity",
                                                        "\"1e999\"",
                                                        "123456789012345678901234567890"};

/// Broken UTF-8 inside a text: a stray byte, a sequence cut short, an overlong one, a surrogate, one past
/// the last code point, a lone escaped surrogate, a raw zero and a raw line break.
constexpr std::array<std::string_view, 9> kBadText = {"\xff",
                                                      "\xe4\xb8",
                                                      "\xc0\xaf",
                                                      "\xed\xa0\x80",
                                                      "\xf4\x90\x80\x80",
                                                      "\\ud800",
                                                      "\\udc00x",
                                                      std::string_view("\0", 1),
                                                      "\n"};

/// Whole files that hold next to nothing.
constexpr std::array<std::string_view, 12> kNearlyEmpty = {
    "", " \n", "null", "[]", "{}", "0", "\"x\"", "[null]", "[{}]", "//", "/*", "\xef\xbb\xbf"};

// One value in the document, with what the kinds of mutation need to choose it.
struct Place {
  Json::json_pointer pointer;
  Json::value_t type;
  /// The key, when the value is a member of an object.
  std::optional<std::string> key;
};

// Records a value before what it holds, so the list starts with the root and is never empty. For
// {"a": [1, 2]} the pointers are the empty one, /a, /a/0 and /a/1, and only /a has a key.
void Collect(const Json& value, const Json::json_pointer& pointer, std::optional<std::string> key,
             std::vector<Place>& places) {
  places.push_back({pointer, value.type(), std::move(key)});
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) Collect(member, pointer / name, name, places);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) Collect(value[i], pointer / i, std::nullopt, places);
  }
}

/// The document with the value at `place` written as `raw`.
std::string Replaced(const Json& document, const Json::json_pointer& place, std::string_view raw) {
  // Works on a copy, because the same document serves all the mutants. An empty pointer replaces
  // the root, and so the whole text.
  Json copy = document;
  copy[place] = "@@mutant@@";
  std::string text = copy.dump();
  // The marker includes its quotes, and a quote inside a JSON text is written escaped, so this
  // cannot match in the middle of a longer text. With NaN at /a, {"a":1} becomes
  // {"a":"@@mutant@@"} and then {"a":NaN}.
  const std::size_t at = text.find(kMarker);
  return text.replace(at, kMarker.size(), raw);
}

// A depth of 2 with objects gives {"a":{"a":0}}. It is put together as text, so no JSON tree of
// that depth is built here.
std::string Nested(int depth, bool objects) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
  text += "0";
  for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

}  // namespace

// A number from 0 to `bound - 1`. A bound of 0 gives 0 instead of a division by zero, so a caller
// that uses the result as an index has to know that its list is not empty.
int Mutator::Below(std::size_t bound) { return bound == 0 ? 0 : static_cast<int>(random_() % bound); }

// Returns the 12 nearly empty files and up to `perKind` mutants of each of seven kinds, so at most
// 19 for a `perKind` of 1. Kinds that find nothing to work on are left out.
std::vector<Mutant> Mutator::Mutate(std::string_view text, int perKind) {
  std::vector<Mutant> mutants;
  for (const std::string_view nearlyEmpty : kNearlyEmpty) {
    mutants.push_back({fmt::format("the whole file as '{}'", nearlyEmpty), std::string(nearlyEmpty)});
  }
  for (int i = 0; i < perKind; ++i) {
    // Spread over the file, each in a place of its own, so that every part of it is cut somewhere.
    const std::size_t span = text.size() / perKind + 1;
    // For 100 bytes and 4 cuts the span is 26, and the slices begin at 0, 26, 52 and 78. The last
    // could reach 103, hence the limit to the text's size.
    const std::size_t at = std::min(text.size(), i * span + Below(span));
    mutants.push_back({fmt::format("cut at byte {}", at), std::string(text.substr(0, at))});
  }
  for (int i = 0; i < perKind && !text.empty(); ++i) {
    std::string changed(text);
    const std::size_t at = Below(changed.size());
    // The new byte may happen to equal the old one, so a mutant can be the unchanged text and load
    // normally.
    changed[at] = static_cast<char>(Below(256));
    // A braced list is evaluated from left to right, so the description reads the byte before the
    // text is moved away.
    mutants.push_back(
        {fmt::format("byte {} as {:#04x}", at, static_cast<unsigned char>(changed[at])), std::move(changed)});
  }

  Json document;
  try {
    document = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception&) {
    // A text that is no JSON still gets the mutants made so far, which need no structure.
    return mutants;
  }
  std::vector<Place> places;
  Collect(document, Json::json_pointer(), std::nullopt, places);
  // These point into `places`, which must not grow from here on, or they would dangle. A place may
  // be in several lists: a text under a key is in both `texts` and `members`.
  std::vector<const Place*> numbers, texts, members;
  for (const Place& place : places) {
    if (place.type == Json::value_t::string) texts.push_back(&place);
    if (place.key) members.push_back(&place);
    // Builds a default value of that type in order to ask it, which covers signed, unsigned and
    // floating-point numbers in one test.
    if (Json(place.type).is_number()) numbers.push_back(&place);
  }
  const auto add = [&](const Place& place, std::string_view what, std::string_view raw) {
    mutants.push_back(
        {fmt::format("{} as {}", place.pointer.to_string(), what), Replaced(document, place.pointer, raw)});
  };

  for (int i = 0; i < perKind; ++i) {
    const Place& place = places[Below(places.size())];
    std::string_view other = kOtherTypes[Below(kOtherTypes.size())];
    // A draw of the value's own type would test nothing new, so null takes its place, or 1 where
    // the value is null already. A text that draws "text" becomes null.
    if (Json::parse(other).type() == place.type) other = place.type == Json::value_t::null ? "1" : "null";
    add(place, other, other);
  }
  for (int i = 0; i < perKind; ++i) {
    // Most often a number, where the extremes mean most.
    const bool onNumber = !numbers.empty() && Below(4) != 0;
    const Place& place = onNumber ? *numbers[Below(numbers.size())] : places[Below(places.size())];
    const std::string_view extreme = kExtremes[Below(kExtremes.size())];
    add(place, extreme, extreme);
  }
  for (int i = 0; i < perKind; ++i) {
    constexpr std::array kDepths = {9, 101, 1000, 100000};
    const int depth = kDepths[Below(kDepths.size())];
    const bool objects = Below(2) == 0;
    // The description gives the depth and shape, as the nested text itself would swamp a failure
    // message.
    add(places[Below(places.size())], fmt::format("{} nested {}", depth, objects ? "objects" : "arrays"),
        Nested(depth, objects));
  }
  for (int i = 0; i < perKind && !members.empty(); ++i) {
    const Place& place = *members[Below(members.size())];
    const std::string value = document[place.pointer].dump();
    // The raw text closes the first member and opens a second with the same key. For {"a":1} it is
    // `1, "a": 1`, which makes {"a":1, "a": 1}. Dumping the key puts it in quotes and escapes it.
    const std::string twice = fmt::format("{}, {}: {}", value, Json(*place.key).dump(), value);
    mutants.push_back({fmt::format("{} written twice", place.pointer.to_string()),
                       Replaced(document, place.pointer, twice)});
  }
  for (int i = 0; i < perKind && !texts.empty(); ++i) {
    const Place& place = *texts[Below(texts.size())];
    const std::string original = document[place.pointer].get<std::string>();
    const std::string_view bad = kBadText[Below(kBadText.size())];
    // Keeps a random length of the original, from nothing to all of it, and ends with the bad
    // bytes. "door" cut at 2 becomes "do" and then the bytes. The cut counts bytes, so it may
    // itself split a character.
    const std::string broken = '"' + original.substr(0, Below(original.size() + 1)) + std::string(bad) + '"';
    add(place, "broken UTF-8", broken);
  }
  return mutants;
}

int MutationsPerKind(int ciCount) {
  // Only the exact value "1" asks for the long run, where a count of 20 becomes 200. Unset or
  // anything else leaves the count alone.
  const char* longRun = std::getenv("DREVOMIL_LONG");
  return longRun && std::string_view(longRun) == "1" ? ciCount * kLongFactor : ciCount;
}

std::vector<std::uint64_t> MutationSeeds() {
  std::vector<std::uint64_t> seeds{1};
  // Asking for a count of 1 tells whether the run is long: it comes back as 10 then, and the seeds
  // are 1 to 5. Otherwise there is just seed 1.
  if (MutationsPerKind(1) > 1) {
    for (std::uint64_t seed = 2; seeds.size() < kLongSeeds; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

// `load` refuses a mutant by throwing `ContentError`, and accepts it by returning. Any other
// standard exception fails the test and is in neither count, but the remaining mutants are still
// tried.
MutantOutcomes ExpectLoadedOrRefused(const std::vector<Mutant>& mutants, std::string_view place,
                                     const std::function<void(const Mutant&)>& load) {
  MutantOutcomes outcomes;
  for (const Mutant& mutant : mutants) {
    try {
      load(mutant);
      ++outcomes.loaded;
    } catch (const ContentError& error) {
      ++outcomes.refused;
      const std::string_view message = error.what();
      // A refusal has to begin with `place`, contain a colon and a space, stay on one line and be
      // valid UTF-8. The last matters when a message quotes the broken text that it complains
      // about.
      EXPECT_TRUE(message.starts_with(place) && message.find(": ") != message.npos &&
                  message.find('\n') == message.npos && IsUtf8(message))
          << mutant.what << ": the refusal is not one clear line: " << message;
    } catch (const std::exception& error) {
      ADD_FAILURE() << mutant.what << ": " << error.what();
    }
  }
  return outcomes;
}

}  // namespace drevomil
