/// Turns every sound recipe under a content folder into a WAV file of the same path under another folder.
///
///     synthesise <content folder> <output folder>
///
/// A file is only written when its samples change. A bad recipe stops the build, naming the place.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/audio/Synthesiser.h"

namespace fs = std::filesystem;
using namespace drevomil;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
  if (fs::exists(path) && ReadFile(path) == bytes) return;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synthesise <content folder> <output folder>\n";
    return 2;
  }
  const fs::path content = argv[1];
  const fs::path output = argv[2];
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
      if (!entry.is_regular_file() || entry.path().extension() != kRecipeExtension) continue;
      const fs::path relative = fs::relative(entry.path(), content);
      const SoundRecipe recipe = ReadRecipe(JsonNode::Parse(ReadFile(entry.path()), relative.string()));
      const std::vector<float> samples = Synthesise(recipe);
      const float loudness = Loudness(samples);
      if (loudness < recipe.loudness - 0.5f) {
        std::cerr << relative.string() << ": its peaks keep it at " << loudness << " dB\n";
      }
      WriteIfChanged(output / fs::path(relative).replace_extension(".wav"), EncodeWav(samples));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
