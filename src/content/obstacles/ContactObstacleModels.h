#pragma once
// Models, colliders and animations of the contact obstacles. Each builder makes one obstacle
// with its designer defaults under parent and returns its root, which stands on the track at
// the obstacle's place (y = 0 is the track's surface, the course runs along +z, the track is
// 6 units wide).
namespace sprint {

class GameObject;
class Transform;

GameObject* BuildPipeCube(Transform* parent);
GameObject* BuildWreckingBall(Transform* parent);
GameObject* BuildFlyingPyramide(Transform* parent);
GameObject* BuildSeaGate(Transform* parent);
GameObject* BuildMovingCube(Transform* parent);
GameObject* BuildWalkingCube(Transform* parent);
GameObject* BuildRotatingSphere(Transform* parent);
GameObject* BuildBoxingGlove(Transform* parent);
GameObject* BuildHelice(Transform* parent);
GameObject* BuildAutoRotate(Transform* parent);
GameObject* BuildSandFigure(Transform* parent);
// The pooled burst of a sand figure ("SandHit").
GameObject* BuildSandHit(Transform* parent);

}  // namespace sprint
