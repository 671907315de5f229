/*
 * Enters the contact obstacles in the catalogue, each with its builder, the settings a course may
 * change and the ground it covers. A setting is a pointer to a component's member with a
 * description and, for numbers, a range, so it must name the class that the builder really
 * attaches. The footprints are literals worked out from the builders' sizes, so a change of model
 * there needs the matching change here.
 */
#include "content/obstacles/ContactObstacleModels.h"
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleFields.h"
#include "obstacles/ContactHazards.h"
#include "obstacles/MotionHazards.h"
#include "obstacles/Rotators.h"

namespace sprint {

namespace {

// Fits only hazards that inherit startingTime from RadialAnimatedHazard: the address of a member
// declared in the derived class itself would not convert to this pointer type.
ObstacleField Phase(float RadialAnimatedHazard::*member) {
  return MemberField("startingTime", member, "phase of the animation, 0-1", 0, 1);
}

}  // namespace

void RegisterContactObstacles(ObstacleCatalog& catalog) {
  auto add = [&catalog](std::string name, GameObject* (*build)(Transform*),
                        std::vector<ObstacleField> fields, float footprintX, float footprintZ) {
    catalog.Add({std::move(name), "contact", build, std::move(fields), footprintX, footprintZ});
  };
  add("PipeCube", BuildPipeCube, {Phase(&PipeCube::startingTime)}, 1.8f, 1.8f);
  add("WreckingBall", BuildWreckingBall, {Phase(&WreckingBall::startingTime)}, 6, 1.8f);
  add("FlyingPyramide", BuildFlyingPyramide, {Phase(&FlyingPyramide::startingTime)}, 5.4f, 1.4f);
  add("SeaGate", BuildSeaGate,
      {MemberField("rotateSpeed", &SeaGate::rotateSpeed,
                   "degrees turned every frame about the gate's axle", -20, 20),
       MemberField("startingT", &SeaGate::startingT,
                   "phase: frames' worth of turn made at the start", 0, 1000)},
      6, 3.6f);
  add("MovingCube", BuildMovingCube,
      {MemberField("startingT", &MovingCube::startingT, "phase of the slide, 0-1", 0, 1)}, 5.9f,
      1.3f);
  // The width is four tips of 1.1 plus the cube's own 1.1, which makes 5.5.
  add("WalkingCube", BuildWalkingCube,
      {MemberField("animatorSpeed", &WalkingCube::animatorSpeed,
                   "pace of the walk, 1 = four tips in 2.6 s", 0.1f, 4),
       MemberField("startingT", &WalkingCube::startingT, "phase of the walk, 0-1", 0, 1)},
      5.5f, 1.1f);
  // These settings belong to the AutoRotate on the child rotor, not to the spheres' own component.
  // Arm 3.2 plus ball 0.55 gives a radius of 3.75, hence 7.5 both ways.
  add("RotatingSphere", BuildRotatingSphere,
      {MemberField("rotateSpeed", &AutoRotate::rotateSpeed, "degrees a second the spheres turn",
                   -360, 360),
       MemberField("startingT", &AutoRotate::startingT,
                   "phase: seconds' worth of turn made at the start", 0, 100)},
      7.5f, 7.5f);
  add("BoxingGlove", BuildBoxingGlove,
      {MemberField("startingTime", &BoxingGlove::startingTime, "phase of the punch, 0-1", 0, 1)}, 1,
      1.2f);
  // A blade tip reaches 0.3 + 3.6 = 3.9 from the hub, so the sweep is 7.8 along the course.
  add("Helice", BuildHelice,
      {MemberField("rotateSpeed", &HeliceRotate::rotateSpeed, "degrees a second the blades turn",
                   -360, 360)},
      6, 7.8f);
  add("AutoRotate", BuildAutoRotate,
      {MemberField("rotateSpeed", &AutoRotate::rotateSpeed, "degrees a second", -720, 720),
       MemberField("startingT", &AutoRotate::startingT,
                   "phase: seconds' worth of turn made at the start", 0, 100),
       MemberField("isForward", &AutoRotate::isForward,
                   "turn about the forward axis (a wheel facing the racers), else about up")},
      0.4f, 0.4f);
  add("SandFigure", BuildSandFigure, {}, 1.4f, 1.2f);
}

}  // namespace sprint
