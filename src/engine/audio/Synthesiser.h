/// Sounds made from recipes: tones and noise, shaped by envelopes and filters, alone or as lines of notes.
/// docs/sound-and-animation.md shows how a recipe is written; the build turns each into a WAV file.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Schema.h"

namespace drevomil {

inline constexpr int kSynthesisRate = 44100;
inline constexpr std::string_view kRecipeExtension = ".sound";

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Seconds, and the sustained level 0..1. The release begins when the note ends.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.6f;
  float release = 0.1f;

  static void Describe(Schema& schema);
  /// The level `seconds` after the start of a note that is held for `held` seconds.
  float At(float seconds, float held) const;
};

/// An overtone of a tone, at a whole or fractional multiple of its frequency.
struct Partial {
  float ratio = 1;
  float gain = 1;

  static void Describe(Schema& schema);
};

/// When a note starts and how long it is held, in beats, and what it sounds: one pitch or a chord.
struct Note {
  float beat = 0;
  float beats = 1;
  std::vector<float> frequencies;
};

/// Written as a text, or a list of texts that follow each other: "D4 - E4 . A3+D4", where "-" holds the note
/// before for one more beat and "." rests.
struct NoteLine {
  std::vector<Note> notes;
  float beats = 0;
};

/// One tone at `frequency` for `length` seconds, or, with `notes`, a line of them, `beat` seconds a step.
struct Voice {
  Wave wave = Wave::Sine;
  float gain = 1;
  float start = 0;
  float frequency = 440;
  float length = 0.1f;
  NoteLine notes;
  float beat = 0.25f;
  int repeat = 1;
  Envelope envelope;
  /// The frequency at the end of the note, as a factor of that at its start.
  float glide = 1;
  float vibratoDepth = 0;  ///< Semitones.
  float vibratoRate = 5;   ///< Hz.
  /// A second oscillator this many cents higher, which thickens the tone; 0 for none.
  float detune = 0;
  /// Overtones added to a sine.
  std::vector<Partial> partials;
  float lowpass = 0;   ///< Hz above which the voice is softened; 0 for none.
  float highpass = 0;  ///< Hz below which it is thinned; 0 for none.

  static void Describe(Schema& schema);
};

struct SoundRecipe {
  /// Without it, the sound lasts until its last release ends.
  float seconds = 0;
  /// Makes what rings past the end come in again at the start, so that the clip joins itself without a click.
  bool loop = false;
  /// The level of the loud part, in dB below full scale.
  float loudness = -18;
  int seed = 1;
  std::vector<Voice> voices;

  static void Describe(Schema& schema);
};

template <>
struct Codec<NoteLine> {
  static void Read(const JsonNode& node, NoteLine& line, const ReadContext& context);
};

/// Reads a recipe file; throws `ContentError` naming the place.
SoundRecipe ReadRecipe(const JsonNode& node);
/// Mono samples at `kSynthesisRate`, levelled to the recipe's loudness. The same recipe always gives the
/// same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);
/// The level of the loud part of a sound, in dB below full scale: the mean power of the 10 ms windows that
/// are within 20 dB of the loudest one. Quiet tails and pauses leave it alone.
float Loudness(std::span<const float> samples);
/// A 16-bit mono WAV file.
std::string EncodeWav(std::span<const float> samples, int rate = kSynthesisRate);
/// The frequency in Hz of a note such as "A4" (440), "C#5" or "Bb3"; none for anything else.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace drevomil
