/// What the engine knows about a class of component.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace drevomil {

class Component;
class Schema;

/// Without its namespace.
std::string ClassName(const std::type_info& type);

class ComponentType {
 public:
  template <class T>
  static const ComponentType& Of() {
    static const ComponentType type(
        typeid(T), []() -> Component* { return new T(); },
        []([[maybe_unused]] Schema& schema) {
          if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
        });
    return type;
  }
  ~ComponentType();

  const std::string& Name() const { return name_; }
  const Schema& GetSchema() const { return *schema_; }
  /// The caller owns the result.
  Component* Make() const { return make_(); }

 private:
  ComponentType(const std::type_info& type, Component* (*make)(), void (*describe)(Schema&));

  std::string name_;
  Component* (*make_)();
  std::unique_ptr<Schema> schema_;
};

}  // namespace drevomil
