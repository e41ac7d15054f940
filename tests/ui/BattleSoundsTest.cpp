// The sounds that a battle plays by a path written in its actors' templates, which nothing else checks before
// the first death would play them.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

/// The actor's death sound, from its own template or the one it starts from; empty for none.
std::string DieSoundOf(const std::string& path) {
  const JsonNode root = Resources::Require(path, ".json").ReadJson();
  if (const auto components = root.Find("components")) {
    if (const auto agent = components->Find("Agent")) {
      if (const auto sound = agent->Find("DieSound")) return sound->String();
    }
  }
  if (const auto base = root.Find("template")) return DieSoundOf(base->String());
  return {};
}

class BattleSoundsTest : public EngineTest {};

TEST_F(BattleSoundsTest, EveryActorFallsWithADeathSoundThatTheBuildHasMade) {
  const std::vector<std::string> actors = Resources::List("Avatars", ".json");
  ASSERT_FALSE(actors.empty());
  for (const std::string& actor : actors) {
    const std::string sound = DieSoundOf(actor);
    if (sound.empty()) {
      ADD_FAILURE() << actor << " dies silently";
    } else {
      EXPECT_TRUE(Resources::Locate(sound, AudioClip::kExtension)) << actor << ": " << sound;
    }
  }
}

}  // namespace
}  // namespace drevomil
