#pragma once
// Models, zones and effects of the water, wind and pad obstacles. Each builder makes one obstacle
// with its designer defaults under parent and returns its root, which stands on the track at
// the obstacle's place (y = 0 is the track's surface; the edge ones stand at the left edge and
// reach across +x).
namespace sprint {

class GameObject;
class Transform;

GameObject* BuildWaterGun(Transform* parent);
GameObject* BuildVerticalWaterGun(Transform* parent);
GameObject* BuildBubbleMachine(Transform* parent);
GameObject* BuildWindyZone(Transform* parent);
GameObject* BuildJumper(Transform* parent);

}  // namespace sprint
