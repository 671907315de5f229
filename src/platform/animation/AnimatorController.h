#pragma once
// The shared description of an animator: parameters with defaults, and layers of named states
// (each a clip with a speed and a loop flag) joined by transitions. Many animators share one
// controller; each keeps its own parameter values and playback state.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddFloat("MoveSpeed");
//   controller->AddTrigger("Jump");
//   auto& idle = controller->AddState("Idle", idleClip);
//   auto& run = controller->AddState("Run", runClip);
//   idle.AddTransition("Run").When("MoveSpeed", AnimatorCondition::Greater, 0.1f);
//   controller->AddAnyStateTransition("Jump").When("Jump", AnimatorCondition::Trigger);
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace sprint {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorCondition { Greater, Less, Equals, NotEqual, True, False, Trigger };

struct AnimatorTransitionCondition {
  std::string parameter;
  AnimatorCondition mode = AnimatorCondition::True;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorTransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;                // normalised time of the source state
  float duration = 0.1f;             // crossfade, seconds
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& When(std::string parameter, AnimatorCondition mode, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  AnimatorTransition& ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  // may be null: an empty state that only waits for transitions
  float speed = 1;
  bool loop = true;
  std::string speedParameter;  // optional float parameter that multiplies the speed
  std::deque<AnimatorTransition> transitions;

  AnimatorTransition& AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
  }
  float length() const { return clip ? clip->length() : 1.f; }
};

struct AnimatorLayer {
  std::string name;
  std::deque<AnimatorState> states;  // the first is the default state
  std::deque<AnimatorTransition> anyStateTransitions;
  int FindState(const std::string& stateName) const;
};

class AnimatorController {
 public:
  AnimatorController() { layers_.push_back({"Base Layer", {}, {}}); }

  void AddFloat(std::string name, float value = 0) {
    Add(std::move(name), AnimatorParameterType::Float, value);
  }
  void AddInt(std::string name, int value = 0) {
    Add(std::move(name), AnimatorParameterType::Int, static_cast<float>(value));
  }
  void AddBool(std::string name, bool value = false) {
    Add(std::move(name), AnimatorParameterType::Bool, value ? 1.f : 0.f);
  }
  void AddTrigger(std::string name) { Add(std::move(name), AnimatorParameterType::Trigger, 0); }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  int FindParameter(const std::string& name) const;

  // Layer 0 exists from the start; AddLayer returns the new layer's index.
  int AddLayer(std::string name);
  AnimatorState& AddState(std::string name, AnimationClipPtr clip, int layer = 0);
  AnimatorTransition& AddAnyStateTransition(std::string destination, int layer = 0);
  const std::deque<AnimatorLayer>& layers() const { return layers_; }
  AnimatorLayer& layer(int index) { return layers_.at(index); }

 private:
  void Add(std::string name, AnimatorParameterType type, float value);
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorLayer> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace sprint
