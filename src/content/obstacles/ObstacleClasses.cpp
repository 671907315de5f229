#include "content/obstacles/ObstacleClasses.h"

#include "obstacles/ObstacleCatalog.h"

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

}  // namespace sprint
