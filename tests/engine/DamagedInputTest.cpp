// Damaged templates, scenes and saves: a template or scene either loads, wakes and runs, or is refused with
// one line that names the file and the cause; a damaged save is set aside, or read, and the game can save
// again. Nothing crashes or hangs. The long run (DREVOMIL_LONG=1) makes ten times as many of each kind of
// damage, with more seeds.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshAnimation.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceFile.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Mutator.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;

constexpr int kTemplateMutationsPerKind = 2;
constexpr int kSettingsMutationsPerKind = 6;
constexpr int kSaveMutationsPerKind = 40;

class DamagedInputTest : public EngineTest {
 protected:
  /// Loads each mutant of the file in place of the shipped one with `load`, then steps a frame. A load that
  /// went through is forgotten with a relaunch, so that the next one reads its file again.
  /// Refusals begin with `place`, the file itself when none is given. Gives how many loaded and how many were
  /// refused: if none was refused, the mutants never reached the loader.
  MutantOutcomes MutateEach(std::string_view path, int perKind, const std::function<void()>& load,
                            std::optional<std::string_view> place = std::nullopt,
                            std::string_view extension = ".json") {
    const std::string name = std::string(path).append(extension);
    const std::string shipped = Resources::Require(path, extension).Read();
    MutantOutcomes all;
    for (const std::uint64_t seed : MutationSeeds()) {
      const auto mutants = Mutator(seed).Mutate(shipped, MutationsPerKind(perKind));
      const MutantOutcomes outcomes =
          ExpectLoadedOrRefused(mutants, place.value_or(name), [&](const Mutant& mutant) {
            WriteContent(name, mutant.text);
            try {
              load();
              Step(2);
            } catch (...) {
              ExpectNoErrors(mutant);
              throw;
            }
            ExpectNoErrors(mutant);
            Relaunch();
          });
      all.loaded += outcomes.loaded;
      all.refused += outcomes.refused;
    }
    RemoveContent(name);
    EXPECT_GT(all.refused, 0) << name;
    return all;
  }

  void ExpectNoErrors(const Mutant& mutant) {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << mutant.what << ": logged " << error;
  }
};

TEST_F(DamagedInputTest, DamagedTemplatesLoadAndRunOrAreRefusedWithOneLine) {
  // A panel of the shared look, a scroll grid with its layout, a particle effect, a crowd of figures.
  for (const std::string_view path :
       {"UI/Adverts/Video", "UI/Common/ScrollGrid", "Effects/LevelUp", "DevTools/Swarm"}) {
    SCOPED_TRACE(path);
    const MutantOutcomes outcomes = MutateEach(path, kTemplateMutationsPerKind, [&] {
      const Ref<SceneObject> copy = Instantiate(Prefab::Load(path));
      Step();
      Destroy(copy);
    });
    // Some damage is harmless, such as a number changed; those copies wake and run.
    EXPECT_GT(outcomes.loaded, 0);
  }
}

TEST_F(DamagedInputTest, DamagedSceneLoadsAndRunsOrIsRefusedWithOneLine) {
  EXPECT_GT(
      MutateEach("Scenes/Showcase", kTemplateMutationsPerKind, [] { Scenes::LoadNow("Showcase"); }).loaded,
      0);
}

TEST_F(DamagedInputTest, DamagedSettingsAreReadOrRefusedWithOneLine) {
  MutateEach("Settings/Layers", kSettingsMutationsPerKind, [] { LayerTable::NameToLayer("Ground"); });
  // A palette that loads but lacks the colour is the refusal of the file that names it.
  MutateEach(
      "Settings/Palette", kSettingsMutationsPerKind,
      [] {
        Color color;
        ReadValue(JsonNode::Parse(R"("ink/0.5")", "Things/Ink.json"), color);
      },
      "");
}

TEST_F(DamagedInputTest, DamagedMeshesAndMeshAnimationsAreReadOrRefusedWithOneLine) {
  MutateEach(
      "Meshes/Sphere", kSettingsMutationsPerKind, [] { Resources::Load<Mesh>("Meshes/Sphere"); },
      std::nullopt, Mesh::kExtension);
  // A figure's movements, which start from those of another file.
  MutateEach(
      "Meshes/Hop", kSettingsMutationsPerKind,
      [] {
        const Asset<MeshAnimation> animation = Resources::Load<MeshAnimation>("Meshes/Hop");
        for (const MeshClip& clip : animation->clips) clip.Sample(clip.seconds / 3);
      },
      std::nullopt, MeshAnimation::kExtension);
}

/// A save as the store writes it, with values of each type over several pages.
std::string WriteSave(const std::string& folder) {
  PreferenceValues values;
  for (int i = 0; i < 200; ++i) {
    values.emplace(fmt::format("PPKey_{}", i), i % 3 == 0   ? PreferenceValue(i)
                                               : i % 3 == 1 ? PreferenceValue(i * 0.5f)
                                                            : PreferenceValue(std::string(30, 'a' + i % 26)));
  }
  PreferenceFile(folder).Write(values);
  std::ostringstream bytes;
  bytes << std::ifstream(folder + "/preferences.db", std::ios::binary).rdbuf();
  return bytes.str();
}

TEST_F(DamagedInputTest, DamagedSaveIsReadOrSetAsideAndTheGameSavesAgain) {
  const TemporaryFolder written;
  const std::string save = WriteSave(written.Path());
  for (const std::uint64_t seed : MutationSeeds()) {
    for (const Mutant& mutant : Mutator(seed).Mutate(save, MutationsPerKind(kSaveMutationsPerKind))) {
      SCOPED_TRACE(mutant.what);
      const TemporaryFolder folder;
      folder.Write("preferences.db", mutant.text);
      {
        PreferenceStore store(folder.Path());
        store.SetInt("CoinCount", 5);
        EXPECT_TRUE(store.Flush());
      }
      EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("CoinCount"), 5);
      for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged " << error;
    }
  }
}

/// Faults that damaged input once caused, each with the input that showed it.
TEST_F(DamagedInputTest, FaultsOnceFoundStayMended) {
  // A file cut inside a character: the parser quotes the half of it that it read, and the message that
  // quotes it must still be text.
  try {
    JsonNode::Parse(R"({"name": "冰)" + std::string("\xe5\x86"), "Things/Cut.json");
    ADD_FAILURE() << "a cut file was read";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("Things/Cut.json: parse error"));
    EXPECT_TRUE(IsUtf8(error.what())) << error.what();
  }

  // A burst or a rate of two billion particles took seconds a frame, and so did a looping cycle so short
  // that it burst billions of times a frame.
  for (const std::string_view system :
       {R"("burst": 2147483647)", R"("rate": 1e30)", R"("maxParticles": 2147483647)",
        R"("loop": true, "duration": 1e-30, "burst": 1)"}) {
    SCOPED_TRACE(system);
    WriteContent("Things/Sparks.json",
                 fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", system));
    try {
      Prefab::Load("Things/Sparks");
      ADD_FAILURE() << "the effect was read";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("Things/Sparks.json: ParticleSystem of Sparks: "));
    }
  }
  // A clip of a billion seconds was baked into thirty billion frames, and a base that is not there was named
  // without the file that names it.
  const struct {
    std::string_view clips;
    std::string_view message;
  } animations[] = {
      {R"({"move": {"seconds": 1e9, "loop": true}})", "Meshes/Long.meshanim: move.seconds: "},
      {R"({"base": "Meshes/Nowhere"})",
       "Meshes/Long.meshanim: base: there is no resource Meshes/Nowhere.meshanim"},
  };
  for (const auto& animation : animations) {
    SCOPED_TRACE(animation.clips);
    WriteContent("Meshes/Long.meshanim", animation.clips);
    try {
      Resources::Load<MeshAnimation>("Meshes/Long");
      ADD_FAILURE() << "the clips were baked";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(animation.message));
    }
  }

  // Carried far at once, an emitter that emits by distance earned more particles than an int holds.
  const Ref<SceneObject> trail =
      Build(R"({"components": {"ParticleSystem": {"ratePerUnit": 10000, "loop": true}}})");
  Step();
  trail->SetPosition({3e38f, 0, 0});
  Step();
  trail->SetPosition({-3e38f, 0, 0});
  Step();

  // Whole numbers past an int in a save, which SQLite keeps in 64 bits, stop at the limits of an int rather
  // than keep their lower 32 bits.
  Quit();
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dataFolder.Path() + "/preferences.db").c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
                           "INSERT INTO preferences VALUES ('Huge', 1099511627776), ('Low', -2147483649),"
                           "('Wraps', 4294967297)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
  }
  Launch();
  EXPECT_EQ(Preferences->GetInt("Huge"), INT_MAX);
  EXPECT_EQ(Preferences->GetInt("Low"), INT_MIN);
  EXPECT_EQ(Preferences->GetInt("Wraps"), INT_MAX);
}

}  // namespace
}  // namespace drevomil
