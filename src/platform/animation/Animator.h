#pragma once
// Plays an AnimatorController on its object: per layer one current state (and, during a crossfade,
// the state it fades from), parameters that transitions test, and Play to jump to a state by name.
// Animators step after Update and the routines (AnimatorSystem, the "animate" slot of the frame),
// so a Play or SetTrigger from Update shows in the same frame. Clips write child transforms and
// other bound properties; a kinematic body under an animated transform simply follows it.
// Disabling the animator (or its object) resets it: states back to their defaults and parameters
// back to the controller's values, as a freshly made animator.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace sprint {

class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller) { SetController(std::move(controller)); }

  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  float speed = 1;
  bool unscaledTime = false;  // true: steps by unscaled time (menus shown while paused)

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // A trigger stays set until a transition that tests it fires (which clears it) or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // Jumps to a state at once (no crossfade); the next step shows it at normalizedTime.
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
  // Fades from the current state to another over the given seconds.
  void CrossFade(const std::string& stateName, float durationSeconds, int layer = 0,
                 float normalizedTime = 0);

  bool IsInState(const std::string& stateName, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Normalised time of the current state: 0 at its start, 1 after one pass, above 1 when looping.
  float GetCurrentNormalizedTime(int layer = 0) const;
  std::string GetCurrentStateName(int layer = 0) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Engine side: advance, take transitions, sample the clips.
  void Step(float deltaTime);
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerPlayback {
    int state = -1;
    float time = 0;  // normalised
    int fromState = -1;
    float fromTime = 0;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    bool holdThisStep = false;  // just played: show the requested time before advancing
  };

  void ResetPlayback();
  int ParameterIndex(const std::string& name, AnimatorParameterType type) const;
  void Advance(const AnimatorState& state, float& time, float deltaTime) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  bool TryTransition(int layerIndex, const AnimatorTransition& transition, bool fromAnyState);
  void EvaluateTransitions(int layerIndex);
  void SampleLayer(int layerIndex);
  void Apply(const std::string& path, const std::string& property, const AnimValue& value);
  GameObject* Target(const std::string& path);
  float SampleTime(const AnimatorState& state, float normalized) const;

  AnimatorControllerPtr controller_;
  std::vector<float> values_;
  std::vector<LayerPlayback> layers_;
  std::unordered_map<std::string, Ref<GameObject>> targets_;
  mutable std::set<std::string> warned_;
  bool registered_ = false;
  bool stepping_ = false;
  bool resetAfterStep_ = false;
};

}  // namespace sprint
