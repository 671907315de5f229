// The projectile obstacles and spawners as course-section files name them: their builders and
// the fields a section may set. Their projectiles (balls, trunks, dice, danger lines) are pooled
// kinds, not placed by sections (see ObstaclePool.cpp).
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleFields.h"
#include "content/obstacles/ProjectileObstacleModels.h"
#include "obstacles/Canon.h"
#include "obstacles/GiantBeachBall.h"
#include "obstacles/MovingPipe.h"
#include "obstacles/ObstacleCatalog.h"
#include "obstacles/RollingTrunkSpawner.h"

namespace sprint {

void RegisterProjectileObstacles(ObstacleCatalog& catalog) {
  using namespace obstacle_fields;
  using namespace projectile_models;
  catalog.Add({"Canon",
               "projectile",
               BuildCanon,
               {FloatField("fireRate", &Canon::fireRate, "seconds between two shots", 0.5f, 60),
                FloatField("startingT", &Canon::startingT,
                           "seconds already on the shot timer at the start (phase)", 0, 60)},
               1.5f,  // stands beside the course: yaw 0 on the right edge, 180 on the left
               1.5f});
  catalog.Add(
      {"RollingTrunkSpawner",
       "projectile",
       BuildRollingTrunkSpawner,
       {FloatField("fireRate", &RollingTrunkSpawner::fireRate,
                   "seconds between two trunks, not counting the watcher's looks", 0.5f, 60)},
       3.5f,
       1.5f});
  catalog.Add(
      {"MovingPipe",
       "projectile",
       BuildMovingPipe,
       {FloatField("range", &MovingPipe::range, "units the pipe slides along the course", 0, 20),
        FloatField("fireRate", &MovingPipe::fireRate,
                   "seconds between two dice (the first comes 1 s earlier)", 1, 60),
        BoolField("reversed", &MovingPipe::reversed, "slides towards -z instead of +z")},
       1.5f,  // stands beside the course: yaw 0 on the right edge, 180 on the left
       1.5f});
  catalog.Add(
      {"GiantBeachBall",
       "projectile",
       BuildGiantBeachBall,
       {FloatField("rotateSpeed", &GiantBeachBall::rotateSpeed,
                   "units a second of its roll across the course", 0, 20),
        FloatField("startingT", &GiantBeachBall::startingT, "phase of the roll, units", 0, 100)},
       3.5f,
       2});
}

}  // namespace sprint
