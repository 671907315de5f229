#pragma once
// A section's checkpoint: a trigger across the track, a painted line and two flags on poles that
// rise when the player's racer passes.
namespace sprint {

class GameObject;
class Transform;

GameObject* BuildCheckpoint(Transform* parent, float trackWidth);

}  // namespace sprint
