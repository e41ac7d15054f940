/*
 * Turns JSON files into object trees and caches one entry per path. The outermost `Load` queues
 * its entry in `wanted_`, and `FinishWanted` then builds and checks the queue, which grows when a
 * file being read names further templates. Building makes a file's objects first, a base copied
 * before the file's own keys are applied, and reads component fields last. A nested `Load` only
 * builds what its caller needs at once and leaves checking and cleaning up to the outermost one.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/Engine.h"
#include "engine/assets/Cloner.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil {
namespace {

// Without a slash, `find_last_of` gives npos, and npos + 1 wraps to 0, so the whole path is
// returned. "Enemies/Bat" gives "Bat".
std::string LastPart(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

template <class V>
V ValueOf(const JsonNode& node) {
  V value;
  ReadValue(node, value);
  return value;
}

}  // namespace

bool TemplateLoader::Exists(std::string_view path) const {
  return entries_.contains(path) || Resources::Locate(path, kTemplateExtension);
}

Ref<SceneObject> TemplateLoader::Load(std::string_view path) {
  // Queued before the test for a nested call, so that a template loaded from within another load
  // is checked as well.
  const Ref<SceneObject> root = Promise(path);
  if (loading_) {
    // An entry that is still being built is returned as it is, since building it again would
    // recurse without end.
    if (Entry& entry = EntryOf(path); entry.state == Entry::State::Empty) Build(entry);
    return root;
  }

  loading_ = true;
  std::exception_ptr failure;
  try {
    FinishWanted();
  } catch (...) {
    failure = std::current_exception();
    // An entry from an earlier load survives the failure. If it kept the flag, a later load would
    // not queue it and so would never check it. This must come before the next line, which
    // destroys entries that `wanted_` points at.
    for (Entry* entry : wanted_) entry->isWanted = false;
    for (const std::string& made : made_) SceneGraph::Discard(*entries_.extract(made).mapped().root);
  }
  made_.clear();
  wanted_.clear();
  loading_ = false;
  // Thrown only after the lists and the flag are reset, so that the next load starts as an
  // outermost one.
  if (failure) std::rethrow_exception(failure);
  return root;
}

Ref<SceneObject> TemplateLoader::Promise(std::string_view path) {
  Entry& entry = EntryOf(path);
  // The flag stays set after a successful load, so asking for the same path again queues nothing
  // and just returns the finished root.
  if (!std::exchange(entry.isWanted, true)) wanted_.push_back(&entry);
  return entry.root;
}

TemplateLoader::Entry& TemplateLoader::EntryOf(std::string_view path) {
  if (const auto known = entries_.find(path); known != entries_.end()) return known->second;
  Entry entry{Resources::Require(path, kTemplateExtension)};
  entry.root = &sceneGraph->Create(LastPart(path), nullptr, sceneGraph->templates);
  made_.emplace_back(path);
  // A map never moves its elements, so the pointers in `wanted_` and the references held during
  // nested builds stay valid while entries are added.
  return entries_.emplace(path, std::move(entry)).first->second;
}

void TemplateLoader::FinishWanted() {
  // Both building and checking can add to the list; a check only ever sees built templates.
  for (std::size_t built = 0, checked = 0; checked < wanted_.size(); ++checked) {
    // Catches up with everything queued so far before the next check. If building A promises B,
    // then B is built here too before A is checked.
    for (; built < wanted_.size(); ++built) {
      if (wanted_[built]->state == Entry::State::Empty) Build(*wanted_[built]);
    }
    Check(*wanted_[checked]);
  }
}

void TemplateLoader::Build(Entry& entry) {
  // Set before anything is read, so that `CopyBase` can recognise a circle: A based on B based on
  // A reaches A again in this state and fails.
  entry.state = Entry::State::Building;
  const JsonNode file = entry.file.ReadJson();
  PendingFields pending;
  if (entry.file.path.starts_with(kSceneFolder)) {
    for (const auto& [key, value] : file.Members()) {
      if (key != "objects") value.Fail("a scene has only \"objects\"");
    }
    AddChildren(file.At("objects"), *entry.root, pending);
  } else {
    if (const auto name = file.Find("name")) name->Fail("a template's root is named after its file");
    if (const auto isAbstract = file.Find("abstract")) entry.isAbstract = isAbstract->Bool();
    // The base comes first, so that the file's own keys replace the copied values.
    CopyBase(file, *entry.root);
    ReadObject(file, *entry.root, pending);
  }

  // By now every object of this file exists, so a field may refer to one that stands later in the
  // file.
  for (const auto& [component, fields] : pending) {
    for (const auto& [name, value] : fields.Members()) {
      if (name == "enabled") {
        component->enabled_ = value.Bool();
      } else {
        component->Type().GetSchema().ReadField(name, value, component, {&component->Object()});
      }
    }
  }
  entry.state = Entry::State::Built;
}

void TemplateLoader::CopyBase(const JsonNode& node, SceneObject& object) {
  const std::optional<JsonNode> path = node.Find("template");
  if (!path) return;
  if (!Exists(path->String())) path->Fail(Resources::MissingCause(path->String(), kTemplateExtension));
  // Taken with `EntryOf` and not `Promise`: a base is not queued for `Check`, which is what lets
  // an abstract template serve as one.
  Entry& base = EntryOf(path->String());
  if (base.state == Entry::State::Building) path->Fail(path->String() + " would contain itself");
  if (base.state == Entry::State::Empty) Build(base);
  Cloner::CopyInto(*base.root, object);
  // A child is created without a name and takes its base's here, until its own "name" key replaces
  // it. A file's root already has the file's name.
  if (object.name_.empty()) object.name_ = base.root->name_;
}

void TemplateLoader::ReadObject(const JsonNode& node, SceneObject& object, PendingFields& pending) {
  for (const auto& [key, value] : node.Members()) ReadProperty(key, value, object, pending);
}

void TemplateLoader::ReadProperty(const std::string& key, const JsonNode& value, SceneObject& object,
                                  PendingFields& pending) {
  if (key == "name") {
    object.name_ = value.String();
  } else if (key == "tag") {
    object.tag_ = value.String();
  } else if (key == "layer") {
    object.layer_ = LayerTable::NameToLayer(value.String());
    if (object.layer_ < 0) value.Fail("there is no layer " + value.String());
  } else if (key == "active") {
    object.activeSelf_ = value.Bool();
  } else if (key == "position") {
    object.SetLocalPosition(ValueOf<Vector3>(value));
  } else if (key == "rotation") {
    object.SetLocalRotation(ValueOf<Quaternion>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ValueOf<Vector3>(value));
  } else if (key == "components") {
    for (const auto& [type, fields] : value.Members())
      pending.emplace_back(&ComponentFor(type, fields, object), fields);
  } else if (key == "children") {
    AddChildren(value, object, pending);
  } else if (key == "overrides") {
    for (const auto& [path, changes] : value.Members()) {
      // The path is looked up among the descendants that exist at this moment, those copied from
      // the base included.
      const Ref<SceneObject> descendant = object.Find(path);
      if (!descendant) changes.Fail(object.name_ + " has no " + path);
      if (const auto base = changes.Find("template")) base->Fail("an override cannot change the template");
      ReadObject(changes, *descendant, pending);
    }
  } else if (key != "template" && (key != "abstract" || object.parent_)) {
    // "template" gets past this because `CopyBase` has dealt with it, and "abstract" because
    // `Build` reads it, on an object without a parent only.
    value.Fail("an object has no such key");
  }
}

void TemplateLoader::AddChildren(const JsonNode& list, SceneObject& parent, PendingFields& pending) {
  for (const JsonNode& node : list.Items()) {
    SceneObject& child = sceneGraph->Create("", &parent, sceneGraph->templates);
    CopyBase(node, child);
    ReadObject(node, child, pending);
  }
}

// Finds the component that a key stands for, or adds it, so the same syntax changes an inherited
// component and creates a new one.
Component& TemplateLoader::ComponentFor(std::string_view key, const JsonNode& place, SceneObject& object) {
  // "Type#2" is the second component of its type.
  const std::size_t hash = key.find('#');
  const ComponentType* type = Engine::Current().Options().components.Find(key.substr(0, hash));
  const bool isNumbered = hash != key.npos;
  if (!type || (isNumbered && (key.size() != hash + 2 || key.back() < '2' || key.back() > '9'))) {
    place.Fail("there is no such component");
  }
  // How many components of the type to pass over: "X#3" gives 2. With three present the third is
  // returned; with two the count ends at 0 and a third is added; with one it ends at 1 and the key
  // is refused.
  int earlier = isNumbered ? key.back() - '1' : 0;
  for (const auto& component : object.components_) {
    if (&component->Type() == type && earlier-- == 0) return *component;
  }
  // Only the next one of its type may be added.
  if (earlier > 0) place.Fail(fmt::format("a {} is numbered past the next one", type->Name()));
  return object.AddComponent(*type);
}

void TemplateLoader::Check(const Entry& entry) {
  if (entry.isAbstract) throw ContentError(entry.file.name + ": is only a base for other templates");
  entry.root->Walk([&](SceneObject& object) {
    for (const auto& component : object.components_) {
      // Wrapped so that the message names the file, the component's type and the object's path
      // along with the cause.
      try {
        component->Type().GetSchema().CheckRequired(component.get());
        component->Validate();
      } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {} of {}: {}", entry.file.name, component->Type().Name(),
                                       object.Path(), error.what()));
      }
    }
  });
}

}  // namespace drevomil
