#pragma once
// Ready-made, switched-off objects of a few kinds (effects, projectiles, flying coins), so the game
// shows them without creating objects during play. An object is asked for by kind name and goes
// back simply by being switched off: a pooled object is free while it is not active in the
// hierarchy. The pool owns its objects for the life of the scene and only ever grows.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"

namespace sprint {

class GameObject;

// One pooled kind, set in the scene.
struct ObjectPoolItem {
  std::string objectToPool;   // the object template; its name is the kind name
  int amountToPool = 0;       // made when the pool is created
  bool shouldExpand = false;  // may make more when none is free
};

class Pool : public Behaviour {
 public:
  // The scene's pool in the running engine, set when the pool is created.
  static Pool* Instance() { return CurrentInstance<Pool>(); }

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<Ref<GameObject>> pooledObjects;

  Pool() = default;
  explicit Pool(std::vector<ObjectPoolItem> items) : itemsToPool(std::move(items)) {}

  void Awake() override;
  void OnDestroy() override;

  // A free object of that kind, still switched off: the caller places it and switches it on at
  // once (a second request before that returns the same object). Null when none is free and the
  // kind may not grow, or when no item has that name.
  GameObject* GetPooledObject(const std::string& objectToPoolName);
  GameObject* CreateNewObject(const ObjectPoolItem& item);
};

}  // namespace sprint
