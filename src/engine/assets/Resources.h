/// Content by path. A path such as "Audio/Tap" names a file under a content folder, without its extension.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/JsonNode.h"

namespace drevomil {

/// A loaded resource, shared by all who ask for its path. The class T has
///
///     static constexpr std::string_view kExtension = ".svg";
///     static Asset<T> Load(const ResourceFile& file);  // Throws ContentError.
template <class T>
using Asset = std::shared_ptr<const T>;

struct ResourceFile {
  std::string path;      ///< "Audio/Tap"
  std::string name;      ///< "Audio/Tap.wav", for messages.
  std::string location;  ///< On disk.

  std::string Read() const;
  JsonNode ReadJson() const { return JsonNode::Parse(Read(), name); }
};

namespace Resources {

/// None when there is no such file, or when the path would leave the content folders.
std::optional<ResourceFile> Locate(std::string_view path, std::string_view extension);
/// The same, but throws `ContentError` for none.
ResourceFile Require(std::string_view path, std::string_view extension);
/// Why `Locate` found nothing: the path leaves the content folders, or there is no such file.
std::string MissingCause(std::string_view path, std::string_view extension);
/// The paths of all such files in and below a folder, sorted. The empty folder is the root.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

using Loader = std::shared_ptr<const void> (*)(const ResourceFile&);
std::shared_ptr<const void> LoadOnce(std::string_view path, std::string_view extension,
                                     const std::type_info& type, Loader load);

/// Forgets the loaded resources that nothing else holds; the next request for one reads its file again.
void UnloadUnused();

/// Null when there is no such file; throws `ContentError` when it is malformed.
template <class T>
Asset<T> Find(std::string_view path) {
  const Loader load = [](const ResourceFile& file) -> std::shared_ptr<const void> { return T::Load(file); };
  return std::static_pointer_cast<const T>(LoadOnce(path, T::kExtension, typeid(T), load));
}

/// Throws `ContentError` when it is missing too.
template <class T>
Asset<T> Load(std::string_view path) {
  Asset<T> asset = Find<T>(path);
  if (!asset) Require(path, T::kExtension);
  return asset;
}

}  // namespace Resources

struct TextAsset {
  static constexpr std::string_view kExtension = ".txt";
  static Asset<TextAsset> Load(const ResourceFile& file);

  std::string text;
};

}  // namespace drevomil
