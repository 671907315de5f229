#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"

namespace sprint {

void RegisterContactObstacles(ObstacleCatalog& /*catalog*/) {}

}  // namespace sprint
