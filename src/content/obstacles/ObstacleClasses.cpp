#include "content/obstacles/ObstacleClasses.h"

#include "content/obstacles/ContactObstacleModels.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/Templates.h"

namespace sprint {

const ObstacleCatalog& GameObstacleCatalog() {
  static const ObstacleCatalog catalog = [] {
    ObstacleCatalog c;
    RegisterContactObstacles(c);
    RegisterTimedObstacles(c);
    RegisterProjectileObstacles(c);
    RegisterZoneObstacles(c);
    return c;
  }();
  return catalog;
}

std::vector<ObjectPoolItem> ObstaclePoolItems() {
  return {{"SandHit", 2, true}};
}

void RegisterObstacleTemplates(Templates& templates) {
  templates.Register("SandHit", [](Transform* parent) { return BuildSandHit(parent); });
}

}  // namespace sprint
