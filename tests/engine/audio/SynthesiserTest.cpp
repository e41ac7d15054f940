/*
 * Checks the path from a JSON recipe to samples: parsing, note names and lines, synthesis,
 * levelling, looping and the encoded clip. Recipes are written inline and go through Recipe, and
 * results are judged by properties that can be worked out by hand, such as lengths in frames, zero
 * crossings and loudness. The last test compares the shipped clips with what their recipes
 * synthesise to now.
 */
#include "engine/audio/Synthesiser.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

// A bad recipe throws ContentError from here, which the refusal test relies on.
SoundRecipe Recipe(std::string_view json) { return ReadRecipe(JsonNode::Parse(json, "Test.sound")); }

// Rounds to the nearest frame, as a product such as 0.2f times the rate can fall just short of a
// whole number and would lose a frame if cut off.
std::size_t Frames(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSynthesisRate)); }

// The largest jump between neighbouring samples, a measure of how steep the sound gets by itself;
// 0 for fewer than two samples.
float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

/// A plucked note at 0.8 s that rings on for half a second, in a sound of one second or of two.
constexpr std::string_view kRinging = R"({"seconds": %, "loop": %, "voices": [
    {"wave": "Triangle", "start": 0.8, "frequency": 330, "length": 0.1, "lowpass": 3000,
     "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.5, "release": 0.5}},
    {"wave": "Noise", "start": 0.1, "length": 0.2, "gain": 0.2}]})";

std::string Ringing(std::string_view seconds, std::string_view loop) {
  std::string json(kRinging);
  // Fills the first placeholder, so that the same search on the next line finds the second;
  // seconds must therefore come before loop.
  json.replace(json.find('%'), 1, seconds);
  json.replace(json.find('%'), 1, loop);
  return json;
}

TEST(Synthesiser, TheSameRecipeGivesTheSameFileAndTheSeedChangesTheNoise) {
  const SoundRecipe recipe = Recipe(Ringing("1", "false"));
  EXPECT_EQ(EncodeWav(Synthesise(recipe)), EncodeWav(Synthesise(recipe)));
  SoundRecipe reseeded = recipe;
  // Only the seed differs, so the difference must come from the recipe's noise voice.
  reseeded.seed = 2;
  EXPECT_NE(Synthesise(recipe), Synthesise(reseeded));
}

// The plucked note is released at 0.9 s and rings until 1.4 s. Played once, it fits into two
// seconds; in a loop of one second the part from 1.0 to 1.4 must be added onto 0 to 0.4. The test
// folds the long version by hand and compares it with the loop.
TEST(Synthesiser, ALoopIsTheSoundFoldedOntoItsLengthSoThatItJoinsItself) {
  const std::vector<float> once = Synthesise(Recipe(Ringing("2", "false")));
  const std::vector<float> loop = Synthesise(Recipe(Ringing("1", "true")));
  ASSERT_EQ(loop.size(), Frames(1));
  EXPECT_NE(loop[Frames(0.2f)], 0) << "the tail comes in again at the start";
  // Levelling may scale the two differently, and nothing else.
  std::vector<float> folded(loop.size());
  // The factor that best fits the loop to the folded sound by least squares is the sum of folded *
  // loop over the sum of loop * loop. The sums are doubles because tens of thousands of small
  // products would lose precision in a float.
  double shared = 0;
  double power = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    folded[i] = once[i] + once[i + loop.size()];
    shared += double(folded[i]) * loop[i];
    power += double(loop[i]) * loop[i];
  }
  const auto scale = static_cast<float>(shared / power);
  for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i] * scale, folded[i], 1e-4f) << i;
  // In playback the last sample is followed by the first, so this is the step heard at the join.
  const float seam = std::abs(loop.front() - loop.back());
  EXPECT_LT(seam, LargestStep(loop) / 2) << "no click where the loop joins";
}

TEST(Synthesiser, SoundsComeOutAtTheirLoudnessButNeverClip) {
  // The gains differ 300 times, yet both must come out at -20: levelling follows the voice's gain
  // and undoes it.
  for (const std::string_view gain : {"0.01", "3"}) {
    const std::string json = fmt::format(
        R"({{"loudness": -20, "voices": [{{"frequency": 220, "length": 0.5, "gain": {}}}]}})", gain);
    EXPECT_NEAR(Loudness(Synthesise(Recipe(json))), -20, 0.05f) << gain;
  }
  const std::vector<float> loud = Synthesise(Recipe(R"({"loudness": 0, "voices": [{"wave": "Square"}]})"));
  // At the highest loudness asked for here, the peak must stop at 0.98 instead of reaching full
  // scale.
  EXPECT_NEAR(*std::ranges::max_element(loud), 0.98f, 1e-4f);
}

TEST(Synthesiser, ATonePlaysAtItsPitchOnlyWhileItSounds) {
  const std::vector<float> samples = Synthesise(Recipe(R"({"seconds": 1.5, "voices": [{"frequency": 441,
      "start": 0.25, "length": 1, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})"));
  // A tone crosses zero twice in a cycle, so 441 Hz for one second gives 882 crossings, give or
  // take the edges. Silence counts as not negative and adds none.
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  EXPECT_NEAR(crossings, 882, 2);
  // The tone lasts from 0.25 to 1.25 s with no release, so 0.2 and 1.3 s lie just outside it and
  // must be exactly zero.
  EXPECT_EQ(samples[Frames(0.2f)], 0);
  EXPECT_EQ(samples[Frames(1.3f)], 0);
}

TEST(Synthesiser, NotesAreNamedByLetterSharpOrFlatAndOctave) {
  const std::pair<std::string_view, float> named[] = {
      {"A4", 440}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f}, {"D2", 73.416f}};
  // An unrecognised name yields 0, which is far from every pitch listed and fails the check. Bb3
  // lies 11 semitones below A4: 440 * 2^(-11/12) = 233.082.
  for (const auto& [name, hertz] : named) EXPECT_NEAR(NoteFrequency(name).value_or(0), hertz, 1e-2f) << name;
  for (const std::string_view bad : {"H4", "A", "A#", "A10", "a4", "C##4"})
    EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(Synthesiser, HeldNotesAndRestsTakeTheirBeats) {
  const SoundRecipe recipe =
      Recipe(R"({"voices": [{"notes": ["D4 - .", "A3+D4"], "beat": 0.5, "repeat": 2}]})");
  const NoteLine& line = recipe.voices[0].notes;
  // The two strings form one line of four beats: D4 starts at beat 0 and is held over beat 1 by
  // the dash, the dot rests on beat 2, and the chord A3+D4 falls on beat 3. Holds and rests make
  // no notes of their own, so there are two.
  ASSERT_EQ(line.notes.size(), 2u);
  EXPECT_EQ(line.beats, 4);
  EXPECT_EQ(line.notes[0].beats, 2);
  EXPECT_EQ(line.notes[1].beat, 3);
  EXPECT_EQ(line.notes[1].frequencies.size(), 2u);
  // Two rounds of four beats, and the last release.
  EXPECT_EQ(Synthesise(recipe).size(), Frames(4 + 0.1f));
}

TEST(Synthesiser, BadRecipesAreRefusedAtTheirPlace) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"voices": [{"notes": "D4 H4"}]})", "voices[0].notes: there is no note H4"},
      {R"({"voices": [{"notes": "- D4"}]})", "holds nothing"},
      {R"({"voices": [{"notes": "D4 . -"}]})", "holds nothing"},
      {R"({"voices": [{"length": 0}]})", "voices[0]: a voice needs a length"},
      {R"({"voices": [{"wave": "Hum"}]})", "expected one of Sine"},
      {R"({"voices": []})", "a sound needs voices"},
      {R"({"voices": [{"pitch": 3}]})", "no such field"},
  };
  for (const auto& [json, cause] : cases) {
    // The matcher calls the lambda itself and passes only if a ContentError comes out whose
    // message contains the cause. A dash is refused both at the start of a line and after a rest,
    // as neither leaves a note to hold.
    EXPECT_THAT([&] { Recipe(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(cause)))
        << json;
  }
}

/// The build has made a clip of every recipe in the content.
class ShippedSounds : public EngineTest {};

TEST_F(ShippedSounds, EveryRecipeHasBecomeAClip) {
  const std::vector<std::string> recipes = Resources::List("", kRecipeExtension);
  // Without this an empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(recipes.empty());
  for (const std::string& path : recipes) {
    const Asset<AudioClip> clip = Resources::Find<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    const SoundRecipe recipe = ReadRecipe(Resources::Require(path, kRecipeExtension).ReadJson());
    // The clip's length in seconds is turned back into frames, so a clip made from a recipe of
    // another duration fails here; the samples themselves are not compared.
    EXPECT_EQ(Frames(clip->length), Synthesise(recipe).size()) << path;
  }
}

}  // namespace
}  // namespace drevomil
