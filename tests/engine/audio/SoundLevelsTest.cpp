// How the shipped sounds stand beside each other: as loud as one another to the ear, and the music a tune on
// the pentatonic scale that joins itself without a click.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/Synthesiser.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

constexpr std::string_view kMusic = "Audio/5. Imperial Priestess";

/// A first-order section of the hearing curve below: a pole at `hertz`, letting the highs or the lows
/// through.
class Section {
 public:
  Section(float hertz, bool high)
      : factor_(1 - std::exp(-2 * std::numbers::pi * hertz / kSynthesisRate)), high_(high) {}
  float operator()(float sample) {
    low_ += factor_ * (sample - low_);
    return static_cast<float>(high_ ? sample - low_ : low_);
  }

 private:
  double factor_;
  bool high_;
  double low_ = 0;
};

/// The samples as the ear weighs them at a moderate level (the A curve, from its poles): a thump at 100 Hz
/// counts 19 dB less than a tone at 1 kHz, which is the pitch where the weighting is 0 dB.
std::vector<float> Weighted(std::span<const float> samples) {
  const auto filter = [](std::span<const float> input) {
    Section sections[] = {{20.6f, true},  {20.6f, true},    {107.7f, true},
                          {737.9f, true}, {12194.f, false}, {12194.f, false}};
    std::vector<float> output(input.begin(), input.end());
    for (float& sample : output) {
      for (Section& section : sections) sample = section(sample);
    }
    return output;
  };
  static const float unity = [&] {
    std::vector<float> tone(kSynthesisRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
      tone[i] = std::sin(2 * std::numbers::pi_v<float> * 1000 * i / kSynthesisRate);
    return Loudness(tone) - Loudness(filter(tone));
  }();
  std::vector<float> output = filter(samples);
  const float gain = std::pow(10.f, unity / 20);
  for (float& sample : output) sample *= gain;
  return output;
}

class ShippedSoundLevels : public EngineTest {
 protected:
  static std::vector<float> Samples(const std::string& path) {
    return Synthesise(ReadRecipe(Resources::Require(path, kRecipeExtension).ReadJson()));
  }
};

TEST_F(ShippedSoundLevels, EverySoundIsAboutAsLoudToTheEarAsTheOthers) {
  // Within this many dB of the middle one: a sound heard over or under the rest by more is a fault.
  constexpr float kSpread = 3;
  std::map<std::string, float> weighted;
  for (const std::string& path : Resources::List("", kRecipeExtension)) {
    const std::vector<float> samples = Samples(path);
    weighted[path] = Loudness(Weighted(samples));
    RecordProperty(path, fmt::format("{:.1f} dBFS, weighted {:.1f}", Loudness(samples), weighted[path]));
  }
  ASSERT_GT(weighted.size(), 20u);
  std::vector<float> levels;
  for (const auto& [path, level] : weighted) levels.push_back(level);
  std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
  const float middle = levels[levels.size() / 2];
  for (const auto& [path, level] : weighted) EXPECT_NEAR(level, middle, kSpread) << path;
}

TEST_F(ShippedSoundLevels, TheMusicIsAMinuteOfPentatonicTuneThatJoinsItselfWithoutAClick) {
  const SoundRecipe recipe = ReadRecipe(Resources::Require(kMusic, kRecipeExtension).ReadJson());
  EXPECT_TRUE(recipe.loop);
  // D major's five notes: D, E, F#, A and B, as semitones above C.
  constexpr int kScale[] = {2, 4, 6, 9, 11};
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    const Voice& voice = recipe.voices[v];
    if (voice.wave == Wave::Noise) continue;
    for (const Note& note : voice.notes.notes) {
      for (const float frequency : note.frequencies) {
        const int semitone = static_cast<int>(std::lround(12 * std::log2(frequency / 440) + 69)) % 12;
        EXPECT_THAT(kScale, testing::Contains(semitone)) << "voice " << v << " at beat " << note.beat;
      }
    }
  }
  const std::vector<float> samples = Samples(std::string(kMusic));
  EXPECT_GE(samples.size(), 60u * kSynthesisRate);
  // Across the join the wave goes on as it does anywhere else: the step from the last sample to the first
  // differs from the steps on either side by no more than nine in ten steps of the tune differ from the next.
  std::vector<float> bends;
  for (std::size_t i = 1; i + 1 < samples.size(); ++i)
    bends.push_back(std::abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]));
  std::ranges::nth_element(bends, bends.begin() + bends.size() * 9 / 10);
  const float bound = bends[bends.size() * 9 / 10];
  const std::size_t last = samples.size() - 1;
  const float stepBefore = samples[last] - samples[last - 1];
  const float seamStep = samples[0] - samples[last];
  const float stepAfter = samples[1] - samples[0];
  RecordProperty("seam", fmt::format("steps {:.5f} {:.5f} {:.5f}, bound {:.5f}", stepBefore, seamStep,
                                     stepAfter, bound));
  EXPECT_NEAR(seamStep, stepBefore, bound);
  EXPECT_NEAR(stepAfter, seamStep, bound);
}

}  // namespace
}  // namespace drevomil
