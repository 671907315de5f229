#include "content/obstacles/ObstaclePool.h"

#include "content/obstacles/ProjectileObstacleModels.h"
#include "content/obstacles/TimedObstacleModels.h"
#include "platform/Templates.h"

namespace sprint {

void RegisterObstaclePoolTemplates(Templates& templates) {
  templates.Register("CanonBall", projectile_models::BuildCanonBall);
  templates.Register("RollingTrunk", projectile_models::BuildRollingTrunk);
  templates.Register("ProjectedDice", projectile_models::BuildProjectedDice);
  templates.Register("DangerLine", projectile_models::BuildDangerLine);
  templates.Register("BombExplosion", timed_models::BuildBombExplosion);
}

// Starting amounts cover a busy course: a canon has at most two balls in flight, a spawner about
// five trunks on the course, a pipe one dice.
std::vector<ObjectPoolItem> ObstaclePoolItems() {
  return {{"CanonBall", 4, true},
          {"RollingTrunk", 6, true},
          {"ProjectedDice", 2, true},
          {"DangerLine", 2, true},
          {"BombExplosion", 2, true}};
}

}  // namespace sprint
