#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"

namespace sprint {

void RegisterTimedObstacles(ObstacleCatalog& /*catalog*/) {}

}  // namespace sprint
