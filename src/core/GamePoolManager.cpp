#include "core/GamePoolManager.h"

#include "engine/scene/ObjectPool.h"

namespace drevomil {
namespace {

constexpr char kPoolName[] = "GameEntities";
constexpr char kParkingName[] = "CacheDespawnObjects";

std::string_view FileStem(std::string_view path) {
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

}  // namespace

void GamePoolManager::Initial() {
  Release();
  entityPool_ = SceneObject::Create(kPoolName)->AddComponent<ObjectPool>();
  despawnObjects_ = SceneObject::Create(kParkingName);
}

void GamePoolManager::Release() {
  if (entityPool_) Destroy(&entityPool_->Object());
  Destroy(despawnObjects_);
  entityPool_ = nullptr;
  despawnObjects_ = nullptr;
}

void GamePoolManager::CreatePrefabPool(const Prefab& prefab, int limit, int maxLimit) {
  entityPool_->Prepare(prefab, limit, maxLimit);
}

bool GamePoolManager::IsPrefabExists(std::string_view name) const {
  return entityPool_ && entityPool_->FindTemplate(name);
}

bool GamePoolManager::IsSpawned(Ref<SceneObject> object) const {
  return entityPool_ && object && entityPool_->IsSpawned(object);
}

Ref<SceneObject> GamePoolManager::Spawn(const Prefab& prefab, const Vector3& position,
                                        const Quaternion& rotation, bool autoActive) {
  return entityPool_->Spawn(prefab, position, rotation, autoActive);
}

Ref<SceneObject> GamePoolManager::Spawn(std::string_view path, const Vector3& position,
                                        const Quaternion& rotation, bool autoActive) {
  const Prefab known = entityPool_->FindTemplate(FileStem(path));
  return Spawn(known ? known : Prefab::Load(path), position, rotation, autoActive);
}

void GamePoolManager::Despawn(Ref<SceneObject> object, float seconds, bool useParent) {
  if (IsSpawned(object)) entityPool_->Despawn(object, seconds, useParent ? despawnObjects_ : nullptr);
}

void GamePoolManager::RecyleDespawnedObjects() {
  if (entityPool_) entityPool_->DestroyIdle();
}

}  // namespace drevomil
