/*
 * Fills the pool when it awakens and hands out inactive objects by kind name. Nothing is marked as
 * taken: the active state alone tells whether an object is free.
 */
#include "platform/scene/Pool.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace sprint {

void Pool::Awake() {
  SetCurrentInstance(this);
  pooledObjects.clear();
  for (const ObjectPoolItem& item : itemsToPool)
    for (int i = 0; i < item.amountToPool; ++i) CreateNewObject(item);
}

void Pool::OnDestroy() {
  ReleaseCurrentInstance(this);
}

GameObject* Pool::CreateNewObject(const ObjectPoolItem& item) {
  GameObject* made = Instantiate(item.objectToPool, nullptr);
  if (!made) return nullptr;  // an unknown template has already been logged
  // GetPooledObject matches on this name, so a renamed object no longer serves its kind.
  made->SetName(item.objectToPool);
  made->SetActive(false);
  pooledObjects.emplace_back(made);
  return made;
}

GameObject* Pool::GetPooledObject(const std::string& objectToPoolName) {
  for (const Ref<GameObject>& pooled : pooledObjects) {
    GameObject* object = pooled.get();
    // Destroyed entries stay in the list as empty Refs and are skipped.
    if (object && !object->activeInHierarchy() && object->name() == objectToPoolName) return object;
  }
  for (const ObjectPoolItem& item : itemsToPool)
    if (item.objectToPool == objectToPoolName && item.shouldExpand) return CreateNewObject(item);
  return nullptr;
}

}  // namespace sprint
