#pragma once
// An engine service that takes part in the frame (physics, animation, rendering, audio, input...).
// Systems are stepped in the order they were added; each hook is one slot of the frame order:
//   FrameStart -> [FixedUpdate, FixedStep]* -> Update -> routines -> Animate -> LateUpdate ->
//   AfterLateUpdate -> Render -> end-of-frame routines -> destroys -> scene load -> FrameEnd
namespace sprint {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}
  // After the components' FixedUpdate of one fixed step (the physics step and its callbacks).
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  virtual void OnAnimate(float /*deltaTime*/) {}
  virtual void OnAfterLateUpdate() {}
  virtual void OnRender() {}
  virtual void OnFrameEnd() {}
  // Just before the objects of the old scene are destroyed by a scene load.
  virtual void OnSceneUnloading() {}
};

}  // namespace sprint
