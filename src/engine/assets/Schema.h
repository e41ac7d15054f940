/// The one list of a component's, or a record's, authorable fields and bindable operations. Loading,
/// copying and checking all follow it. docs/content-format.md shows how each type is written.
///
///     void Door::Describe(Schema& schema) {
///       Portal::Describe(schema);  // The base class's.
///       schema.Field("delay", &Door::delay).Required("latch", &Door::latch).Operation("Open", &Door::Open);
///     }
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace drevomil {

/// Where a value is being read.
struct ReadContext {
  /// The object whose component has the field; none in a file that holds no objects.
  SceneObject* owner = nullptr;

  /// The object that a text such as "#Name/Child" refers to.
  SceneObject& ResolveObject(const JsonNode& reference) const;
  Prefab ResolvePrefab(const JsonNode& reference) const;
  /// `valueKind` is the index in `Argument` of what the event carries.
  Binding ResolveBinding(const JsonNode& call, std::size_t valueKind) const;
};

/// Leads from the entities of a template to those of one copy.
class CopyMap {
 public:
  void Add(const Entity& original, Entity& copy) { pairs_.emplace_back(&original, &copy); }
  /// What lies outside the template stays as it is.
  template <class T>
  Ref<T> operator()(const Ref<T>& original) const {
    return static_cast<T*>(Find(original.Get()));
  }

 private:
  Entity* Find(Entity* original) const;

  std::vector<std::pair<const Entity*, Entity*>> pairs_;
};

/// How a type is authored. A specialisation has `Read`; and `Copy`, if the type can hold references.
template <class V>
struct Codec;

template <class V>
void ReadValue(const JsonNode& node, V& value, const ReadContext& context = {}) {
  Codec<V>::Read(node, value, context);
}

template <class V>
void CopyValue(const V& from, V& to, [[maybe_unused]] const CopyMap& map) {
  if constexpr (requires { Codec<V>::Copy(from, to, map); }) {
    Codec<V>::Copy(from, to, map);
  } else {
    to = from;
  }
}

/// Subjects are passed as a pointer to the record, or to the `Component` base of a component.
class Schema {
 public:
  struct OperationEntry {
    std::string_view name;
    /// The index in `Argument` of what it takes.
    std::size_t argumentKind;
    std::function<void(Component&, const Argument&)> call;
  };

  template <class C, class V>
  Schema& Field(std::string_view name, V C::*member) {
    return AddField(name, std::make_unique<MemberOf<C, V>>(member), false);
  }
  /// A reference, resource, text or list that must not be left empty.
  template <class C, class V>
  Schema& Required(std::string_view name, V C::*member) {
    return AddField(name, std::make_unique<MemberOf<C, V>>(member), true);
  }
  /// Takes nothing, or one bool, int or float.
  template <class C, class... Value>
  Schema& Operation(std::string_view name, void (C::*operation)(Value...)) {
    return AddOperation({name, Argument(Value{}...).index(),
                         [operation](Component& target, [[maybe_unused]] const Argument& argument) {
                           (static_cast<C&>(target).*operation)(std::get<Value>(argument)...);
                         }});
  }

  /// Sets the fields that the node names, and leaves the others.
  void Read(const JsonNode& node, void* subject, const ReadContext& context) const;
  void ReadField(std::string_view name, const JsonNode& node, void* subject,
                 const ReadContext& context) const;
  void Copy(const void* from, void* to, const CopyMap& map) const;
  /// Throws `ContentError` with the bare cause when a required field is empty.
  void CheckRequired(const void* subject) const;
  const OperationEntry* FindOperation(std::string_view name) const;

 private:
  struct Member {
    virtual ~Member() = default;
    virtual void Read(const JsonNode& node, void* subject, const ReadContext& context) const = 0;
    virtual void Copy(const void* from, void* to, const CopyMap& map) const = 0;
    virtual bool IsEmpty(const void* subject) const = 0;
  };

  template <class C, class V>
  struct MemberOf final : Member {
    explicit MemberOf(V C::*pointer) : member(pointer) {}
    V& In(const void* subject) const {
      using Passed = std::conditional_t<std::is_base_of_v<Component, C>, Component, C>;
      return static_cast<C*>(static_cast<Passed*>(const_cast<void*>(subject)))->*member;
    }
    void Read(const JsonNode& node, void* subject, const ReadContext& context) const override {
      ReadValue(node, In(subject), context);
    }
    void Copy(const void* from, void* to, const CopyMap& map) const override {
      CopyValue(In(from), In(to), map);
    }
    bool IsEmpty([[maybe_unused]] const void* subject) const override {
      if constexpr (requires(V v) { v.empty(); }) return In(subject).empty();
      if constexpr (std::is_constructible_v<bool, V>) return !static_cast<bool>(In(subject));
      return false;
    }
    V C::*member;
  };

  struct FieldEntry {
    std::string_view name;
    std::unique_ptr<Member> member;
    bool required;
  };

  Schema& AddField(std::string_view name, std::unique_ptr<Member> member, bool required);
  Schema& AddOperation(OperationEntry operation);

  std::vector<FieldEntry> fields_;
  std::vector<OperationEntry> operations_;
};

void ReadPlain(const JsonNode& node, bool& value);
void ReadPlain(const JsonNode& node, int& value);
void ReadPlain(const JsonNode& node, float& value);
void ReadPlain(const JsonNode& node, std::string& value);
void ReadPlain(const JsonNode& node, Vector2& value);
void ReadPlain(const JsonNode& node, Vector2Int& value);
void ReadPlain(const JsonNode& node, Vector3& value);
void ReadPlain(const JsonNode& node, Vector4& value);
void ReadPlain(const JsonNode& node, Quaternion& value);
void ReadPlain(const JsonNode& node, Color& value);
void ReadPlain(const JsonNode& node, Curve& value);
/// The index of the node's text among `names`.
int ReadChoice(const JsonNode& node, std::span<const std::string_view> names);

template <class V>
requires requires(const JsonNode& node, V& value) { ReadPlain(node, value); }
struct Codec<V> {
  static void Read(const JsonNode& node, V& value, const ReadContext&) { ReadPlain(node, value); }
};

template <class V>
requires std::is_enum_v<V>
struct Codec<V> {
  static void Read(const JsonNode& node, V& value, const ReadContext&) {
    value = static_cast<V>(ReadChoice(node, kEnumNames<V>));
  }
};

/// A record with a `Describe` of its own.
template <class V>
requires requires(Schema& schema) { V::Describe(schema); }
struct Codec<V> {
  static const Schema& GetSchema() {
    static const Schema schema = [] {
      Schema described;
      V::Describe(described);
      return described;
    }();
    return schema;
  }
  static void Read(const JsonNode& node, V& value, const ReadContext& context) {
    GetSchema().Read(node, &value, context);
  }
  static void Copy(const V& from, V& to, const CopyMap& map) { GetSchema().Copy(&from, &to, map); }
};

template <class V>
struct Codec<std::vector<V>> {
  static void Read(const JsonNode& node, std::vector<V>& list, const ReadContext& context) {
    list.clear();
    for (const JsonNode& item : node.Items()) ReadValue(item, list.emplace_back(), context);
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(const JsonNode& node, std::optional<V>& value, const ReadContext& context) {
    if (node.IsNull()) return value.reset();
    ReadValue(node, value ? *value : value.emplace(), context);
  }
  static void Copy(const std::optional<V>& from, std::optional<V>& to, const CopyMap& map) {
    if (!from) return to.reset();
    CopyValue(*from, to.emplace(), map);
  }
};

template <class T>
struct Codec<Asset<T>> {
  static void Read(const JsonNode& node, Asset<T>& asset, const ReadContext&) {
    if (node.IsNull()) return asset.reset();
    asset = Resources::Find<T>(node.String());
    if (!asset) node.Fail(Resources::MissingCause(node.String(), T::kExtension));
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const JsonNode& node, Ref<T>& ref, const ReadContext& context) {
    if (node.IsNull()) {
      ref = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      ref = &context.ResolveObject(node);
    } else {
      ref = context.ResolveObject(node).GetComponent<T>();
      if (!ref) node.Fail(node.String() + " has no " + ClassName(typeid(T)));
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) { to = map(from); }
};

template <>
struct Codec<Prefab> {
  static void Read(const JsonNode& node, Prefab& prefab, const ReadContext& context) {
    prefab = node.IsNull() ? nullptr : context.ResolvePrefab(node);
  }
  /// A template that names itself by its path goes on meaning the file, not the instance.
  static void Copy(const Prefab& from, Prefab& to, const CopyMap& map) {
    to = from && from->Parent() ? Prefab(map(from.Root())) : from;
  }
};

template <class... Value>
struct Codec<Event<Value...>> {
  static void Read(const JsonNode& node, Event<Value...>& event, const ReadContext& context) {
    event.bindings.clear();
    for (const JsonNode& call : node.IsArray() ? node.Items() : std::vector{node}) {
      event.bindings.push_back(context.ResolveBinding(call, Argument(Value{}...).index()));
    }
  }
  static void Copy(const Event<Value...>& from, Event<Value...>& to, const CopyMap& map) {
    to.bindings = from.bindings;
    for (Binding& binding : to.bindings) binding.target = map(binding.target);
  }
};

}  // namespace drevomil
