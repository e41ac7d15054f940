/*
 * Reads sound recipes from JSON, renders them to mono samples and packs samples as WAV bytes.
 * ReadRecipe decodes and checks a recipe; Synthesise then expands each voice into timed notes,
 * renders each note into its own buffer, adds it to the mix and levels the finished mix once.
 * Rendering relies on those checks: it divides by note lengths and raises the glide to a power
 * without testing either again. Randomness comes from seeds derived from the recipe, the voice and
 * the pitch, which keeps results repeatable.
 */
#include "engine/audio/Synthesiser.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/math/Random.h"

namespace drevomil {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kSemitonesPerOctave = 12;
constexpr float kCentsPerOctave = 1200;
// 441 frames, which is 10 ms.
constexpr int kWindowFrames = kSynthesisRate / 100;
constexpr float kLoudnessGateDecibels = 20;
/// Kept below full scale, so that rounding never clips.
constexpr float kCeiling = 0.98f;

// `phase` counts turns and must lie in [0, 1). The triangle starts at -1, crosses 0 at 0.25 and
// peaks at 1 at 0.5. Noise has no phase, so Tone::Next answers it before coming here.
float Oscillator(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Triangle:
      return static_cast<float>(1 - 4 * std::abs(phase - 0.5));
    case Wave::Square:
      return phase < 0.5 ? 1.f : -1.f;
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    case Wave::Noise:
      break;
  }
  return 0;
}

/// Follows the frequency of one pitch over a note, and gives its samples.
class Tone {
 public:
  Tone(const Voice& voice, float frequency, float seconds, std::uint64_t seed)
      : voice_(voice), frequency_(frequency), seconds_(seconds), noise_(seed) {}

  // Call it once per frame, in order: each call moves the phases on by one frame. Adding up phase,
  // rather than computing it from `time`, lets glide and vibrato bend the pitch without a jump in
  // the wave. Noise ignores frequency, glide, vibrato and detune.
  float Next(float time) {
    if (voice_.wave == Wave::Noise) return noise_.Range(-1.f, 1.f);
    // Equal times give equal musical intervals: with a glide of 2, the factor halfway is about
    // 1.41. `seconds_` includes the release, so the glide ends when the release does.
    double frequency = frequency_ * std::pow(voice_.glide, time / seconds_);
    if (voice_.vibratoDepth != 0) {
      frequency *=
          std::exp2(voice_.vibratoDepth / kSemitonesPerOctave * std::sin(kTwoPi * voice_.vibratoRate * time));
    }
    float sample = Sound(phase_);
    if (voice_.detune != 0) {
      // Halved, so that two oscillators peak no higher than one.
      sample = 0.5f * (sample + Sound(detunedPhase_));
      Turn(detunedPhase_, frequency * std::exp2(voice_.detune / kCentsPerOctave));
    }
    Turn(phase_, frequency);
    return sample;
  }

 private:
  static void Turn(double& phase, double frequency) {
    phase += frequency / kSynthesisRate;
    // Keeps the phase in [0, 1), as Oscillator needs, and stops it from losing precision over a
    // long note.
    phase -= std::floor(phase);
  }

  float Sound(double phase) const {
    float sample = Oscillator(voice_.wave, phase);
    if (voice_.wave != Wave::Sine) return sample;
    for (const Partial& partial : voice_.partials) {
      sample += partial.gain * static_cast<float>(std::sin(kTwoPi * phase * partial.ratio));
    }
    return sample;
  }

  const Voice& voice_;
  float frequency_;
  float seconds_;
  RandomGenerator noise_;
  double phase_ = 0;
  double detunedPhase_ = 0;
};

/// A first-order filter; what it lets through is smoothed above `cutoff`.
class Smoother {
 public:
  // The share of the gap to the input that each frame closes: a cutoff of 1000 gives about 0.133,
  // and 0 gives 0, which would let nothing through.
  explicit Smoother(float cutoff) : factor_(1 - std::exp(-kTwoPi * cutoff / kSynthesisRate)) {}
  float operator()(float sample) { return level_ += static_cast<float>(factor_ * (sample - level_)); }

 private:
  double factor_;
  float level_ = 0;
};

// Times are in seconds here, while Note counts beats. `held` leaves out the release, which Render
// adds.
struct Sounding {
  float start;
  float held;
  std::vector<float> frequencies;
};

// A voice without notes gives one sounding, whatever its `repeat`. Otherwise each round is shifted
// by the whole line: with 4 beats of 0.25 seconds, a note on beat 2 sounds in the second round at
// beat 6, 1.5 seconds after the voice starts.
std::vector<Sounding> SoundingsOf(const Voice& voice) {
  if (voice.notes.notes.empty()) return {{voice.start, voice.length, {voice.frequency}}};
  std::vector<Sounding> events;
  for (int round = 0; round < voice.repeat; ++round) {
    for (const Note& note : voice.notes.notes) {
      const float beat = round * voice.notes.beats + note.beat;
      events.push_back({voice.start + beat * voice.beat, note.beats * voice.beat, note.frequencies});
    }
  }
  return events;
}

// Each pitch of a chord gets its own oscillator, noise seed and filter state, and they add up in
// one buffer that also covers the release.
std::vector<float> Render(const Voice& voice, const Sounding& event, std::uint64_t seed) {
  const float seconds = event.held + voice.envelope.release;
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(seconds * kSynthesisRate)));
  for (const float frequency : event.frequencies) {
    Tone tone(voice, frequency, seconds, seed++);
    Smoother lowpass(voice.lowpass);
    Smoother rumble(voice.highpass);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const float time = static_cast<float>(i) / kSynthesisRate;
      float sample = tone.Next(time) * voice.envelope.At(time, event.held);
      if (voice.lowpass > 0) sample = lowpass(sample);
      // Taking away the smoothed, low part leaves the high part.
      if (voice.highpass > 0) sample -= rumble(sample);
      samples[i] += sample * voice.gain;
    }
  }
  return samples;
}

// A loop leaves out the release, since Synthesise wraps it round to the start. A note held for 1
// second with a release of 0.5 lasts 1.5 seconds, but only 1 in a loop.
float Length(const SoundRecipe& recipe) {
  if (recipe.seconds > 0) return recipe.seconds;
  float end = 0;
  for (const Voice& voice : recipe.voices) {
    for (const Sounding& event : SoundingsOf(voice)) {
      end = std::max(end, event.start + event.held + (recipe.loop ? 0 : voice.envelope.release));
    }
  }
  return end;
}

void Level(std::vector<float>& samples, float loudness) {
  const float measured = Loudness(samples);
  // Silence measures as minus infinity; leaving here also keeps the peak below from being a zero
  // divisor.
  if (!std::isfinite(measured)) return;
  float gain = std::pow(10.f, (loudness - measured) / 20);
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // The ceiling wins over the wanted loudness. Raising -24 dB to -18 needs a gain of about 2, but
  // a peak of 0.6 allows only 1.63, so such a sound stays quieter than asked.
  gain = std::min(gain, kCeiling / peak);
  for (float& sample : samples) sample *= gain;
}

void Check(bool holds, const JsonNode& node, std::string_view cause) {
  if (!holds) node.Fail(cause);
}

}  // namespace

void Envelope::Describe(Schema& schema) {
  schema.Field("attack", &Envelope::attack)
      .Field("decay", &Envelope::decay)
      .Field("sustain", &Envelope::sustain)
      .Field("release", &Envelope::release);
}

float Envelope::At(float seconds, float held) const {
  if (seconds >= held) {
    const float fading = release > 0 ? 1 - (seconds - held) / release : 0;
    // The release fades from the level reached just before `held`, not from the sustain: a note
    // let go halfway through its attack fades from 0.5. The inner call takes a time below `held`,
    // so it goes no deeper; this needs `held` above 0.
    return fading <= 0 ? 0 : At(std::nextafter(held, 0.f), held) * fading;
  }
  // An attack or decay of 0 never enters its branch, so neither divides by zero.
  if (seconds < attack) return seconds / attack;
  if (seconds < attack + decay) return 1 + (sustain - 1) * (seconds - attack) / decay;
  return sustain;
}

void Partial::Describe(Schema& schema) {
  schema.Field("ratio", &Partial::ratio).Field("gain", &Partial::gain);
}

void Voice::Describe(Schema& schema) {
  schema.Field("wave", &Voice::wave)
      .Field("gain", &Voice::gain)
      .Field("start", &Voice::start)
      .Field("frequency", &Voice::frequency)
      .Field("length", &Voice::length)
      .Field("notes", &Voice::notes)
      .Field("beat", &Voice::beat)
      .Field("repeat", &Voice::repeat)
      .Field("envelope", &Voice::envelope)
      .Field("glide", &Voice::glide)
      .Field("vibratoDepth", &Voice::vibratoDepth)
      .Field("vibratoRate", &Voice::vibratoRate)
      .Field("detune", &Voice::detune)
      .Field("partials", &Voice::partials)
      .Field("lowpass", &Voice::lowpass)
      .Field("highpass", &Voice::highpass);
}

void SoundRecipe::Describe(Schema& schema) {
  schema.Field("seconds", &SoundRecipe::seconds)
      .Field("loop", &SoundRecipe::loop)
      .Field("loudness", &SoundRecipe::loudness)
      .Field("seed", &SoundRecipe::seed)
      .Field("voices", &SoundRecipe::voices);
}

// Every word takes one beat, rests and holds included, as `continue` still runs the loop's
// increment. "D4 - E4 . A3+D4" gives D4 at 0 for 2 beats, E4 at 2, a chord at 4, and 5 beats in
// all.
void Codec<NoteLine>::Read(const JsonNode& node, NoteLine& line, const ReadContext&) {
  line = {};
  std::string text;
  for (const JsonNode& part : node.IsArray() ? node.Items() : std::vector{node}) text += part.String() + " ";
  std::istringstream words(text);
  for (std::string word; words >> word; ++line.beats) {
    if (word == ".") continue;
    if (word == "-") {
      // The last note must end exactly at this beat, so a hold after a rest fails too. Beats are
      // whole numbers, which makes the comparison exact.
      if (line.notes.empty() || line.notes.back().beat + line.notes.back().beats != line.beats) {
        node.Fail("a \"-\" holds nothing: it follows no note");
      }
      ++line.notes.back().beats;
      continue;
    }
    Note& note = line.notes.emplace_back(Note{line.beats, 1, {}});
    std::istringstream pitches(word);
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
      const std::optional<float> frequency = NoteFrequency(pitch);
      if (!frequency) node.Fail(fmt::format("there is no note {}", pitch));
      note.frequencies.push_back(*frequency);
    }
  }
}

SoundRecipe ReadRecipe(const JsonNode& node) {
  SoundRecipe recipe;
  ReadValue(node, recipe);
  Check(!recipe.voices.empty(), node, "a sound needs voices");
  Check(recipe.seconds >= 0, node, "the seconds cannot be negative");
  // These nodes run parallel to `recipe.voices`, so that an error names the voice at fault.
  const std::vector<JsonNode> voices = node.At("voices").Items();
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const Voice& voice = recipe.voices[i];
    Check(voice.start >= 0, voices[i], "a voice cannot start before the sound");
    Check(voice.notes.notes.empty() ? voice.length > 0 && voice.frequency > 0 : voice.beat > 0, voices[i],
          "a voice needs a length and a frequency, or notes and a beat");
    Check(voice.repeat >= 1, voices[i], "a line plays at least once");
    Check(voice.glide > 0, voices[i], "the glide must be above 0");
    const Envelope& envelope = voice.envelope;
    Check(envelope.attack >= 0 && envelope.decay >= 0 && envelope.release >= 0, voices[i],
          "an envelope's times cannot be negative");
  }
  Check(Length(recipe) > 0, node, "the sound lasts no time");
  return recipe;
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
  // At least one sample, since a loop takes the remainder by this size.
  std::vector<float> samples(std::max<std::size_t>(1, std::lround(Length(recipe) * kSynthesisRate)));
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    const Voice& voice = recipe.voices[v];
    // Each voice draws its noise apart from the others, so that adding one changes no other.
    std::uint64_t seed = static_cast<std::uint64_t>(recipe.seed) << 32 | v << 20;
    for (const Sounding& event : SoundingsOf(voice)) {
      const std::vector<float> note = Render(voice, event, seed);
      // Render used one seed per pitch, counting up its own copy. Skipping as many gives the next
      // note fresh noise; the low 20 bits hold 1,048,576 pitches per voice.
      seed += event.frequencies.size();
      const auto first = static_cast<std::size_t>(std::lround(event.start * kSynthesisRate));
      for (std::size_t i = 0; i < note.size(); ++i) {
        const std::size_t at = first + i;
        if (recipe.loop) {
          // In a clip of 44100 samples, position 44110 lands on 10. A tail longer than the clip
          // goes round several times.
          samples[at % samples.size()] += note[i];
        } else if (at < samples.size()) {
          samples[at] += note[i];
        }
      }
    }
  }
  // Levelling the whole mix last means that voice gains set the balance between voices, not the
  // final volume.
  Level(samples, recipe.loudness);
  return samples;
}

float Loudness(std::span<const float> samples) {
  std::vector<double> powers;
  for (std::size_t start = 0; start < samples.size(); start += kWindowFrames) {
    const std::span<const float> window =
        samples.subspan(start, std::min<std::size_t>(kWindowFrames, samples.size() - start));
    double power = 0;
    for (const float sample : window) power += double(sample) * sample;
    powers.push_back(power / window.size());
  }
  const double loudest = powers.empty() ? 0 : *std::ranges::max_element(powers);
  if (loudest <= 0) return -INFINITY;
  // Power falls tenfold per 10 dB, so the gate is a hundredth of the loudest window. Powers of 1,
  // 0.5 and 0.001 count the first two: a mean of 0.75, or -1.25 dB. The loudest always passes, so
  // `counted` is never 0.
  const double gate = loudest * std::pow(10, -kLoudnessGateDecibels / 10);
  double sum = 0;
  int counted = 0;
  for (const double power : powers) {
    if (power < gate) continue;
    sum += power;
    ++counted;
  }
  return static_cast<float>(10 * std::log10(sum / counted));
}

std::string EncodeWav(std::span<const float> samples, int rate) {
  std::string bytes;
  // Writes the lowest byte first, as WAV expects.
  const auto append = [&](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  // The size of all that follows this field: 36 more header bytes and the samples.
  append(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  append(16, 4);
  append(1, 2);  // Plain PCM,
  append(1, 2);  // in one channel,
  append(rate, 4);
  append(rate * 2, 4);
  append(2, 2);
  append(16, 2);  // of 16 bits.
  bytes += "data";
  append(dataBytes, 4);
  for (const float sample : samples) {
    // Scaling by 32767 keeps both 1 and -1 within 16 bits.
    append(
        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(Clamp(sample, -1.f, 1.f) * 32767))),
        2);
  }
  return bytes;
}

std::optional<float> NoteFrequency(std::string_view name) {
  constexpr std::string_view kLetters = "CDEFGAB";
  constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  constexpr int kMidiA4 = 69;
  constexpr float kHzA4 = 440;
  if (name.size() < 2 || kLetters.find(name[0]) == kLetters.npos) return std::nullopt;
  int semitone = kSemitones[kLetters.find(name[0])];
  name.remove_prefix(1);
  if (name[0] == '#' || name[0] == 'b') {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  // Exactly one octave digit must remain, which turns away "C#" and "A10".
  if (name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
  // Octaves start at C: C4 is 12 * 5 + 0 = 60 and A4 is 69. Bb3 gives 48 + 10 = 58, 11 semitones
  // below A4, or about 233 Hz.
  const int midi = kSemitonesPerOctave * (name[0] - '0' + 1) + semitone;
  return kHzA4 * std::exp2(static_cast<float>(midi - kMidiA4) / kSemitonesPerOctave);
}

}  // namespace drevomil
