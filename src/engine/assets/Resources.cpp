/*
 * Finds content files under the configured roots and keeps what has been loaded, by type and path.
 * Requests for an asset go through LoadOnce, which answers from the cache or locates the file,
 * runs the type's loader and stores the result. Locate, List and MissingCause share one check that
 * a path stays inside the content folders. A loader may ask for further resources, so a set of the
 * files being loaded guards against circles.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;

struct Cache {
  std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> assets;
  // File names with their extensions, so two files that differ only in extension do not count as
  // one.
  std::set<std::string> loading;
};
constexpr PerRun<Cache> cache;

bool StaysInside(std::string_view path) {
  // The length 2 is given because the second character sought is a zero byte, which would
  // otherwise end the text.
  if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
  // Whole parts are compared: "Audio/../Tap" is refused, while "Audio/..Tap" is not.
  return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

const std::vector<std::string>& Roots() { return Engine::Current().Options().contentRoots; }

}  // namespace

std::string ResourceFile::Read() const {
  std::ifstream stream(location, std::ios::binary);
  if (!stream) throw ContentError(name + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::optional<ResourceFile> Resources::Locate(std::string_view path, std::string_view extension) {
  if (path.empty() || !StaysInside(path)) return std::nullopt;
  const std::string name = std::string(path).append(extension);
  // The roots are tried in order, and the first that has the file hides the same path in later
  // ones.
  for (const std::string& root : Roots()) {
    const fs::path location = fs::path(root) / name;
    std::error_code ignored;
    if (fs::is_regular_file(location, ignored)) return ResourceFile{std::string(path), name, location};
  }
  return std::nullopt;
}

ResourceFile Resources::Require(std::string_view path, std::string_view extension) {
  std::optional<ResourceFile> file = Locate(path, extension);
  if (!file) throw ContentError(MissingCause(path, extension));
  return std::move(*file);
}

// Repeats the checks of Locate in the same order. It does not look for the file, so it fits only
// after a search has failed.
std::string Resources::MissingCause(std::string_view path, std::string_view extension) {
  if (path.empty()) return "a resource path cannot be empty";
  if (!StaysInside(path)) return fmt::format("the path {} leaves the content folder", path);
  return fmt::format("there is no resource {}{}", path, extension);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and lists one found under several roots once.
  std::set<std::string> paths;
  for (const std::string& root : Roots()) {
    // A root without this folder gives an empty walk here instead of an exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fs::path(root) / folder, ignored)) {
      // Taken relative to the root and not to `folder`, so that a result can be passed to Locate
      // as it is: "Audio/Tap.wav" gives "Audio/Tap".
      const std::string name = entry.path().lexically_relative(root).generic_string();
      if (name.ends_with(extension)) paths.insert(name.substr(0, name.size() - extension.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<const void> Resources::LoadOnce(std::string_view path, std::string_view extension,
                                                const std::type_info& type, Loader load) {
  // The loader may come back here and add entries. This reference survives that, since a std::map
  // does not move its elements.
  auto& assets = cache->assets[type];
  if (const auto known = assets.find(path); known != assets.end()) return known->second;
  const std::optional<ResourceFile> file = Locate(path, extension);
  // A miss is not remembered, so the next request looks on the disk again.
  if (!file) return nullptr;

  // The name stays in the set while its loader runs, so meeting it again means that the file needs
  // itself, directly or through others.
  if (!cache->loading.insert(file->name).second) throw ContentError(file->name + ": refers to itself");
  try {
    // The right side runs first, so a loader that throws leaves no empty entry behind.
    assets[file->path] = load(*file);
  } catch (...) {
    // Otherwise the next request after a failed load would be taken for a circle.
    cache->loading.erase(file->name);
    throw;
  }
  cache->loading.erase(file->name);
  return assets[file->path];
}

void Resources::UnloadUnused() {
  for (auto& [type, assets] : cache->assets) {
    // A count of 1 is the cache's own share.
    std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

Asset<TextAsset> TextAsset::Load(const ResourceFile& file) {
  return std::make_shared<TextAsset>(TextAsset{file.Read()});
}

}  // namespace drevomil
