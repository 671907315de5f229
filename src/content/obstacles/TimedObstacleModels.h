#pragma once
// Models, colliders, animations and effects of the timed obstacles. Each builder returns the
// obstacle's root, standing on the ground (y = 0) at the place the obstacle guards; the catalog
// entries in TimedObstacles.cpp set their fields.
namespace sprint {

class GameObject;
class Transform;

namespace timed_models {

// A mallet on a post at the course's right edge that smashes the marked spot at the root.
GameObject* BuildHammer(Transform* parent);
// A rock that falls from high above onto the marked spot at the root and crumbles.
GameObject* BuildFallingRock(Transform* parent);
// A burner strip across the course with a wall of flames and a warning zone in front.
GameObject* BuildFlameWall(Transform* parent);
// A cracked stone slab across the course (its top at y = 0) that stands in a gap of the track.
GameObject* BuildShatteringGround(Transform* parent);
// A round bomb with a fuse.
GameObject* BuildBomb(Transform* parent);
// The pooled "BombExplosion": a fireball that knocks out racers close to it.
GameObject* BuildBombExplosion(Transform* parent);

}  // namespace timed_models

}  // namespace sprint
