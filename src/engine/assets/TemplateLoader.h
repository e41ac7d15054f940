/// Reads template and scene files into objects that never wake, from which instances are copied.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace drevomil {

inline constexpr std::string_view kTemplateExtension = ".json";
inline constexpr std::string_view kSceneFolder = "Scenes/";

class TemplateLoader {
 public:
  bool Exists(std::string_view path) const;
  /// The file's root object; for a scene, an object that holds its roots. A load that fails leaves nothing
  /// behind.
  Ref<SceneObject> Load(std::string_view path);
  /// For a file that is being read: the root of a template that it names. That is filled in before the
  /// outermost `Load` returns, so templates may name each other.
  Ref<SceneObject> Promise(std::string_view path);

 private:
  struct Entry {
    enum class State { Empty, Building, Built };

    ResourceFile file;
    Ref<SceneObject> root;
    State state = State::Empty;
    bool isAbstract = false;
    /// Wanted for making instances, not only as a base.
    bool isWanted = false;
  };
  /// Fields are read once all objects of the file exist.
  using PendingFields = std::vector<std::pair<Component*, JsonNode>>;

  Entry& EntryOf(std::string_view path);
  void FinishWanted();
  void Build(Entry& entry);
  void ReadObject(const JsonNode& node, SceneObject& object, PendingFields& pending);
  void ReadProperty(const std::string& key, const JsonNode& value, SceneObject& object,
                    PendingFields& pending);
  void AddChildren(const JsonNode& list, SceneObject& parent, PendingFields& pending);
  void CopyBase(const JsonNode& node, SceneObject& object);
  static Component& ComponentFor(std::string_view key, const JsonNode& place, SceneObject& object);
  static void Check(const Entry& entry);

  std::map<std::string, Entry, std::less<>> entries_;
  /// Of the load in progress: the entries that it made, and those that it has to build and check.
  std::vector<std::string> made_;
  std::vector<Entry*> wanted_;
  bool loading_ = false;
};

inline constexpr PerRun<TemplateLoader> templateLoader;

}  // namespace drevomil
