/*
 * Copies an object tree in two passes. The first walks the model, builds its objects and bare
 * components, and notes each original with its copy. The second copies the components' fields by
 * their schemas, with those notes turning references within the model into references within the
 * copy.
 */
#include "engine/assets/Cloner.h"

#include "engine/scene/SceneGraph.h"

namespace drevomil {

void Cloner::CopyInto(const SceneObject& model, SceneObject& copy) {
  Cloner cloner;
  cloner.CopyStructure(model, copy);
  // A reference may lead to something later in the tree, so no field is copied before the map
  // holds all of it.
  for (const auto& [from, to] : cloner.components_) from->Type().GetSchema().Copy(from, to, cloner.map_);
}

SceneObject& Cloner::Copy(const SceneObject& model, SceneObject* parent) {
  // Built aside, since the parent may be part of the model.
  SceneObject& copy = sceneGraph->Create(model.name_, nullptr, *sceneGraph->active);
  CopyInto(model, copy);
  if (parent) copy.Relink(parent, nullptr);
  return copy;
}

void Cloner::CopyStructure(const SceneObject& model, SceneObject& copy) {
  map_.Add(model, copy);
  copy.local_ = model.local_;
  copy.tag_ = model.tag_;
  copy.layer_ = model.layer_;
  copy.activeSelf_ = model.activeSelf_;
  for (const auto& original : model.components_) {
    Component& component = copy.AddComponent(original->Type());
    component.enabled_ = original->enabled_;
    map_.Add(*original, component);
    components_.emplace_back(original.get(), &component);
  }
  for (const auto& child : model.children_) {
    CopyStructure(*child, sceneGraph->Create(child->name_, &copy, *sceneGraph->active));
  }
}

}  // namespace drevomil
