#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"

namespace sprint {

void RegisterProjectileObstacles(ObstacleCatalog& /*catalog*/) {}

}  // namespace sprint
