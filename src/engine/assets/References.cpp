// How a field's text is resolved to an object, a template or an operation.

#include "engine/assets/Schema.h"
#include "engine/assets/TemplateLoader.h"

namespace drevomil {
namespace {

/// The shallowest object of that name in `scope`, itself included.
SceneObject* FindShallowest(SceneObject& scope, std::string_view name, const JsonNode& place) {
  // Goes through the tree level by level, so a near match hides deeper ones of the same name.
  for (std::vector level{&scope}; !level.empty();) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      // The exchange gives back the earlier match: null for the first, which is kept, and an
      // object for a second on the same level, which makes the name ambiguous.
      if (object->Name() == name && std::exchange(found, object)) {
        place.Fail(fmt::format("more than one {} is equally near", name));
      }
      for (const Ref<SceneObject>& child : object->Children()) below.push_back(child.Get());
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

SceneObject& Resolve(SceneObject* owner, std::string_view reference, const JsonNode& place) {
  if (!owner) place.Fail("this file has no objects to refer to");
  if (!reference.starts_with('#')) place.Fail("a reference to an object begins with #");
  SceneObject* object = owner;
  bool isFirst = true;
  // A bare "#" leaves nothing to walk and means the owner itself. A step that finds nothing makes
  // `object` null, which ends the walk and leads to the complaint below.
  for (std::string_view rest = reference.substr(1); object && !rest.empty(); isFirst = false) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    // Drops the name and its slash. The last name has no slash after it, so the count is held to
    // what is left.
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    if (name == "..") {
      object = object->Parent().Get();
    } else if (!isFirst) {
      object = object->Find(name).Get();
    } else {
      object = nullptr;
      // The first name is looked for below the owner, then below its parent, and so on up to the
      // root. Later names are looked up only from the object reached so far.
      for (SceneObject* scope = owner; scope && !object; scope = scope->Parent().Get()) {
        object = FindShallowest(*scope, name, place);
      }
    }
  }
  if (!object) place.Fail(fmt::format("there is no object {}", reference));
  return *object;
}

// `kind` is an index in Argument, compared with the index that a sample value of each type gets.
Argument ReadArgument(const JsonNode& text, std::size_t kind) {
  if (kind == Argument(false).index()) return text.Bool();
  if (kind == Argument(0).index()) return text.Int();
  if (kind == Argument(0.f).index()) return text.Float();
  text.Fail("the operation takes no argument");
}

}  // namespace

SceneObject& ReadContext::ResolveObject(const JsonNode& reference) const {
  return Resolve(owner, reference.String(), reference);
}

Prefab ReadContext::ResolvePrefab(const JsonNode& reference) const {
  const std::string& path = reference.String();
  if (path.starts_with('#')) return Prefab(&ResolveObject(reference));
  // Checked here so that the complaint names the place of the reference, not just the missing
  // template.
  if (!templateLoader->Exists(path)) reference.Fail(Resources::MissingCause(path, kTemplateExtension));
  return owner ? Prefab(templateLoader->Promise(path)) : Prefab::Load(path);
}

Binding ReadContext::ResolveBinding(const JsonNode& call, std::size_t valueKind) const {
  const std::string_view text = call.String();
  // In "#Door.Open(3)" the bracket is at 10, the callee is "#Door.Open", the name is "Open" and
  // the argument is "3". The dot is sought in the callee alone, so one in an argument such as 0.5
  // does no harm.
  const std::size_t bracket = text.ends_with(')') ? text.find('(') : text.npos;
  const std::string_view callee = text.substr(0, bracket);
  const std::size_t dot = callee.rfind('.');
  const bool namesObject = dot != callee.npos;
  const std::string_view name = callee.substr(dot + 1);

  SceneObject* object = &Resolve(owner, namesObject ? callee.substr(0, dot) : "#", call);
  // With an object named, only that one is asked. Otherwise the search climbs from the owner
  // through its parents, and the nearest object that offers the operation wins.
  for (; object; object = namesObject ? nullptr : object->Parent().Get()) {
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      const Schema::OperationEntry* operation = component->Type().GetSchema().FindOperation(name);
      if (!operation) continue;
      Binding binding{component, operation->call};
      if (bracket != text.npos) {
        const std::string_view argument = text.substr(bracket + 1, text.size() - bracket - 2);
        // The argument is parsed as a small document whose file name is the call's place, so a
        // complaint about it still leads to the right field.
        binding.constant = ReadArgument(JsonNode::Parse(argument, call.Place()), operation->argumentKind);
      } else if (operation->argumentKind != 0 && operation->argumentKind != valueKind) {
        call.Fail(fmt::format("{} needs an argument", name));
      }
      return binding;
    }
  }
  call.Fail(fmt::format("nothing there offers the operation {}", name));
}

}  // namespace drevomil
