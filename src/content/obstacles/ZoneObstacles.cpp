/*
 * Adds five entries of kind "zone" to the catalogue, pairing each name with its builder from
 * ZoneObstacleModels, the members it exposes as fields, and its footprint along x and z.
 */
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleFields.h"
#include "content/obstacles/ZoneObstacleModels.h"
#include "obstacles/ZoneHazards.h"

namespace sprint {

void RegisterZoneObstacles(ObstacleCatalog& catalog) {
  // The builder is passed as a function pointer and not called, so registering creates no objects.
  auto add = [&catalog](std::string name, GameObject* (*build)(Transform*),
                        std::vector<ObstacleField> fields, float footprintX, float footprintZ) {
    catalog.Add({std::move(name), "zone", build, std::move(fields), footprintX, footprintZ});
  };
  add("WaterGun", BuildWaterGun,
      {MemberField("timeUsingWater", &WaterGun::timeUsingWater, "seconds of a burst", 0.1f, 30),
       MemberField("timeWithoutWater", &WaterGun::timeWithoutWater,
                   "seconds of rest after a burst has ended", 0, 30)},
      1, 1);
  add("VerticalWaterGun", BuildVerticalWaterGun, {}, 1.1f, 1.1f);
  add("BubbleMachine", BuildBubbleMachine, {}, 1, 1.1f);
  add("WindyZone", BuildWindyZone,
      {MemberField("calmWindTime", &WindyZone::calmWindTime, "seconds of calm", 0.1f, 60),
       MemberField("strongWindTime", &WindyZone::strongWindTime, "seconds of a strong gust", 0.1f,
                   60)},
      6, 6);
  // The footprint is the size of the pad's coloured box, 2.2 by 1.4; the dark base sticks out 0.05
  // further on each side.
  add("Jumper", BuildJumper,
      {MemberField("distance", &Jumper::distance, "units forward a racer is launched", 0, 20)},
      2.2f, 1.4f);
}

}  // namespace sprint
