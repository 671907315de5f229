#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"

namespace sprint {

void RegisterZoneObstacles(ObstacleCatalog& /*catalog*/) {}

}  // namespace sprint
