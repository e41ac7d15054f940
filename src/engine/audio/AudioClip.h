/// A sound: a 16-bit PCM WAV file, which the build synthesises from a recipe of the same path.
#pragma once

#include "engine/assets/Resources.h"

namespace drevomil {

/// Loading reads only the file's header; the samples are read when a sound device first plays them.
struct AudioClip {
  static constexpr std::string_view kExtension = ".wav";
  static Asset<AudioClip> Load(const ResourceFile& file);

  ResourceFile file;
  /// Seconds.
  float length = 0;
};

}  // namespace drevomil
