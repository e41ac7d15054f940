/// Damaged copies of a text that a loader reads, the same ones for the same seed: the text cut short, values
/// of another type, extreme numbers, deep nesting, keys written twice, broken UTF-8, stray bytes, and files
/// that hold next to nothing. The structural kinds need the text to be JSON (comments allowed); for other
/// text only the cuts, the stray bytes and the near-empty files are made.
///
///     for (const Mutant& mutant : Mutator(seed).Mutate(text, MutationsPerKind(4))) Load(mutant.text);
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Utf8.h"

namespace drevomil {

struct Mutant {
  /// Such as "cut at 120" or "/3/power as 1e309", for the message of a failing test.
  std::string what;
  std::string text;
};

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  /// `perKind` of each kind, and all of the near-empty files.
  std::vector<Mutant> Mutate(std::string_view text, int perKind);

 private:
  int Below(std::size_t bound);

  std::mt19937_64 random_;
};

/// `ciCount` in the short run that CI makes, ten times as many with the environment variable
/// DREVOMIL_LONG=1.
int MutationsPerKind(int ciCount);
/// The seeds to run: one in the short run, several in the long one.
std::vector<std::uint64_t> MutationSeeds();

struct MutantOutcomes {
  int loaded = 0;
  int refused = 0;
};

/// Runs `load` on each mutant. It may return, or throw a `ContentError` whose message is one line of UTF-8
/// that begins with `place` (the file, or the folder of the files that may be named) and goes on to a cause.
/// Anything else that it throws fails the test, naming the mutant.
MutantOutcomes ExpectLoadedOrRefused(const std::vector<Mutant>& mutants, std::string_view place,
                                     const std::function<void(const Mutant&)>& load);

}  // namespace drevomil
