#pragma once
// Models, colliders, animations and effects of the projectile obstacles and of their pooled
// projectiles. Each builder returns the object's root; placed obstacles stand on the ground
// (y = 0). The catalog entries in ProjectileObstacles.cpp set their fields.
namespace sprint {

class GameObject;
class Transform;

namespace projectile_models {

// A canon for the course's right edge (yaw 0, firing towards -x); turned by 180 for the left.
GameObject* BuildCanon(Transform* parent);
// The pooled "CanonBall".
GameObject* BuildCanonBall(Transform* parent);
// A wooden gantry that drops trunks onto the course from its hopper.
GameObject* BuildRollingTrunkSpawner(Transform* parent);
// The pooled "RollingTrunk": a log that lies across the course and rolls towards -z.
GameObject* BuildRollingTrunk(Transform* parent);
// A pipe for the course's right edge (yaw 0, dice roll to the left); turned by 180 for the left.
GameObject* BuildMovingPipe(Transform* parent);
// The pooled "ProjectedDice": a holder whose first child is the dice.
GameObject* BuildProjectedDice(Transform* parent);
// A striped beach ball taller than a racer, rolling across the course.
GameObject* BuildGiantBeachBall(Transform* parent);
// The pooled "DangerLine": a warning band across the course, lying on the ground at x = 0.
GameObject* BuildDangerLine(Transform* parent);

}  // namespace projectile_models

}  // namespace sprint
