#pragma once
// The particle effects of the timed and projectile obstacles: fire, blasts, dust, debris and the
// fuse's sparks. Each is a child object of its obstacle, aimed upwards, not playing until the
// obstacle plays it.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;
class ParticleSystem;
class Transform;

namespace obstacle_effects {

// A wall of flames along the local x axis: one run lasts about two seconds.
ParticleSystem* Fire(Transform* parent, Vector3 at, float width);
// A burst of dust rings on the ground, e.g. where a hammer lands.
ParticleSystem* DustBurst(Transform* parent, Vector3 at, float radius, int count);
// Chunks thrown up that fall back, in the given colour (rock, wood).
ParticleSystem* Debris(Transform* parent, Vector3 at, Color colour, int count);
// A fireball with smoke, on the object itself (the explosion's root).
ParticleSystem* Blast(GameObject& on);
// Sparks that spit from a burning fuse while it plays.
ParticleSystem* Sparks(Transform* parent, Vector3 at);

}  // namespace obstacle_effects

}  // namespace sprint
