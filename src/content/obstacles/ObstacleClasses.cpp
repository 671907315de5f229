#include "content/obstacles/ObstacleClasses.h"

#include "camera/CameraOccluder.h"

#include "content/obstacles/ContactObstacleModels.h"
#include "content/obstacles/ProjectileObstacleModels.h"
#include "content/obstacles/TimedObstacleModels.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/scene/Templates.h"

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

// Every kind may grow. The starting amounts cover a busy course: a canon has at most two balls in
// flight, a trunk spawner about five trunks on the course, a pipe one dice.
std::vector<ObjectPoolItem> ObstaclePoolItems() {
  return {{"SandHit", 2, true},       {"CanonBall", 4, true},  {"RollingTrunk", 6, true},
          {"ProjectedDice", 2, true}, {"DangerLine", 2, true}, {"BombExplosion", 2, true}};
}

void RegisterObstacleTemplates(Templates& templates) {
  templates.Register("SandHit", [](Transform* parent) { return BuildSandHit(parent); });
  // What flies or rolls along the course may come between the camera and the racer.
  auto inTheWay = [](GameObject* (*build)(Transform*)) {
    return [build](Transform* parent) {
      GameObject* go = build(parent);
      if (go) go->AddComponent<CameraOccluder>();
      return go;
    };
  };
  templates.Register("CanonBall", inTheWay(projectile_models::BuildCanonBall));
  templates.Register("RollingTrunk", inTheWay(projectile_models::BuildRollingTrunk));
  templates.Register("ProjectedDice", inTheWay(projectile_models::BuildProjectedDice));
  templates.Register("DangerLine", projectile_models::BuildDangerLine);
  templates.Register("BombExplosion", timed_models::BuildBombExplosion);
}

}  // namespace sprint
