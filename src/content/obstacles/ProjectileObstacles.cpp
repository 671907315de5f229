// The projectile obstacles and spawners as course-section files name them: their builders and
// the fields a section may set. Their projectiles (balls, trunks, dice, danger lines) are pooled
// kinds, not placed by sections (see ObstaclePoolItems in ObstacleClasses.cpp).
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
  using namespace projectile_models;
  // Canons and pipes stand beside the course and reach across it: at yaw 0 on the right edge
  // (they fire and roll towards -x), turned by 180 on the left edge.
  catalog.Add({"Canon", "projectile", BuildCanon,
               HazardFields({
                   MemberField("fireRate", &Canon::fireRate, "seconds between two shots", 0.5f, 60),
                   MemberField("startingT", &Canon::startingT,
                               "seconds already on the shot timer at the start (phase)", 0, 60),
               }),
               1.5f, 1.5f});
  catalog.Add(
      {"MovingPipe",
       "projectile",
       BuildMovingPipe,
       {
           MemberField("range", &MovingPipe::range, "units the pipe slides along the course", 0,
                       20),
           MemberField("fireRate", &MovingPipe::fireRate,
                       "seconds between two dice (the first comes 1 s earlier)", 1, 60),
           MemberField("reversed", &MovingPipe::reversed, "slides towards -z instead of +z"),
       },
       1.5f,
       1.5f});
  catalog.Add(
      {"RollingTrunkSpawner",
       "projectile",
       BuildRollingTrunkSpawner,
       {
           MemberField("fireRate", &RollingTrunkSpawner::fireRate,
                       "seconds between two trunks, not counting the watcher's looks", 0.5f, 60),
       },
       3.5f,
       1.5f});
  catalog.Add({"GiantBeachBall", "projectile", BuildGiantBeachBall,
               HazardFields({
                   MemberField("rotateSpeed", &GiantBeachBall::rotateSpeed,
                               "units a second of its roll across the course", 0, 20),
                   MemberField("startingT", &GiantBeachBall::startingT,
                               "phase of the roll, in units", 0, 100),
               }),
               3.5f, 2});
}

}  // namespace sprint
