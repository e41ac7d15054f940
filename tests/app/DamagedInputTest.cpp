// The game's first scene and its main screen, damaged: with every component of the game known, each either
// loads and passes its checks or is refused with one line that names the file and the cause, and a refused
// load leaves nothing behind. The long run (DREVOMIL_LONG=1) makes ten times as many of each kind of damage,
// with more seeds.

#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Mutator.h"

namespace drevomil {
namespace {

constexpr int kMutationsPerKind = 2;

class DamagedInputTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { RegisterGameComponents(options.components); }
};

TEST_F(DamagedInputTest, DamagedFirstSceneAndMainScreenLoadOrAreRefusedWithOneLine) {
  for (const std::string_view path : {"Scenes/Main", "UI/MainUI"}) {
    const std::string name = std::string(path) + ".json";
    const std::string shipped = Resources::Require(path, ".json").Read();
    for (const std::uint64_t seed : MutationSeeds()) {
      const auto mutants = Mutator(seed).Mutate(shipped, MutationsPerKind(kMutationsPerKind));
      // The scene names the main screen, so a damaged main screen may be the scene's refusal.
      const MutantOutcomes outcomes = ExpectLoadedOrRefused(mutants, "", [&](const Mutant& mutant) {
        WriteContent(name, mutant.text);
        try {
          Prefab::Load(path);
        } catch (const ContentError& error) {
          EXPECT_TRUE(std::string_view(error.what()).starts_with(name) ||
                      std::string_view(error.what()).starts_with("Scenes/Main.json"))
              << mutant.what << ": " << error.what();
          throw;
        }
        // A load that went through is kept for the run: the next mutant needs a run of its own.
        Relaunch();
      });
      EXPECT_GT(outcomes.loaded, 0) << name;
      EXPECT_GT(outcomes.refused, 0) << name;
    }
    RemoveContent(name);
  }
  EXPECT_TRUE(Prefab::Load("Scenes/Main"));
}

}  // namespace
}  // namespace drevomil
