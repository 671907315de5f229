// The timed obstacles as course-section files name them: their builders and the fields a
// section may set.
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleFields.h"
#include "content/obstacles/TimedObstacleModels.h"
#include "obstacles/Bomb.h"
#include "obstacles/FallingRock.h"
#include "obstacles/FlameWall.h"
#include "obstacles/Hammer.h"
#include "obstacles/ObstacleCatalog.h"
#include "obstacles/ShatteringGround.h"

namespace sprint {

// The help texts repeat numbers set in TimedObstacleModels.cpp, such as clip lengths and impact
// times, and the closing sizes follow the colliders there. Change both sides together.
void RegisterTimedObstacles(ObstacleCatalog& catalog) {
  using namespace timed_models;
  // With a rate of 4.5, a phase of 0.25 stands for 1.125 s already on the timer, which leaves
  // 0.875 s until the impact at 2 s.
  catalog.Add(
      {"Hammer", "timed", BuildHammer,
       HazardFields({
           MemberField("startingTime", &Hammer::startingTime,
                       "phase of the 4.5 s smash cycle, 0-1 (0: the smash lands after 2 s)", 0, 1),
           MemberField("hammerFireRate", &Hammer::hammerFireRate,
                       "seconds that turn the phase into the cycle's timer (the smash "
                       "animation's length)",
                       0.1f, 60),
       }),
       2.6f,  // the marked spot; the post stands beside the course
       2.6f});
  // With a rate of 3, a phase of 0.5 stands for 1.5 s, a moment when the clip has the rock hidden.
  catalog.Add(
      {"FallingRock", "timed", BuildFallingRock,
       HazardFields({
           MemberField("startingTime", &FallingRock::startingTime,
                       "phase of the 3 s fall cycle, 0-1 (0: the rock lands after 0.33 s)", 0, 1),
           MemberField("fallingRockFireRate", &FallingRock::fallingRockFireRate,
                       "seconds that turn the phase into the cycle's timer (the fall "
                       "animation's length)",
                       0.1f, 60),
       }),
       2, 2});
  // The lower limit of 1 keeps the pause at least as long as the one-second warning.
  catalog.Add({"FlameWall", "timed", BuildFlameWall,
               HazardFields({
                   MemberField("timeBetweenTwoFlameWalls", &FlameWall::timeBetweenTwoFlameWalls,
                               "seconds without fire between two fires (AI racers in its zone "
                               "are told to wait 1 s before the fire starts)",
                               1, 60),
               }),
               6, 1});
  // The sizes 6 and 3 equal the slab's width and length, so it fills its gap. At the shortest
  // fall, 0.1 s, the tile drops 0.6 units, exactly its own thickness.
  catalog.Add(
      {"ShatteringGround", "timed", BuildShatteringGround,
       HazardFields({
           MemberField("magnitude", &ShatteringGround::magnitude, "units the cracked top shakes by",
                       0, 0.5f),
           MemberField("timeBeforeExploding", &ShatteringGround::timeBeforeExploding,
                       "seconds of shaking after the last thing stepped on it", 0, 30),
           MemberField("timeBeforeAscending", &ShatteringGround::timeBeforeAscending,
                       "seconds the tile falls (6 units a second) before it comes back", 0.1f, 10),
       }),
       6, 3, /*coversGap=*/true});
  // 1.5 is the diameter of the touch trigger; the blast's trigger, with radius 1.8, reaches well
  // beyond it.
  catalog.Add({"Bomb", "timed", BuildBomb,
               HazardFields({
                   MemberField("timeBeforeExplosion", &Bomb::timeBeforeExplosion,
                               "whole seconds from the first touch to the blast", 0, 30),
               }),
               1.5f, 1.5f});
}

}  // namespace sprint
