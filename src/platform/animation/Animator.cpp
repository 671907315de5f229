/*
 * Plays a shared, read-only controller on one object. Step takes the layers in order: it advances
 * the state times, tries the transitions, then samples the clips and writes each value through
 * AnimationBindings. Parameter values and layer playback sit in arrays parallel to the
 * controller's own lists, so an index found in the controller is used directly in them;
 * ResetPlayback builds both. Setters called while sampling can disable this very animator, so the
 * reset is put off until Step has finished with those arrays.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/Log.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

// The cached targets go as well, so the new clips' paths are looked up afresh. A null controller
// leaves no layers and no parameters.
void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  targets_.clear();
  ResetPlayback();
}

// Brings both arrays back to the size and defaults of the controller, dropping any running fade. A
// layer without states gets -1, which Step skips.
void Animator::ResetPlayback() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  layers_.resize(controller_->layers().size());
  for (size_t i = 0; i < layers_.size(); ++i)
    layers_[i].state = controller_->layers()[i].states.empty() ? -1 : 0;
}

void Animator::OnEnable() {
  engine().GetOrAddSystem<AnimatorSystem>().Register(this);
  registered_ = true;
}

// GetSystem, unlike the call in OnEnable, may give null, in which case there is nothing to leave.
void Animator::OnDisable() {
  if (registered_)
    if (auto* system = engine().GetSystem<AnimatorSystem>()) system->Unregister(this);
  registered_ = false;
  // A clip may switch its own object off mid-step: the reset then waits for the step to end.
  if (stepping_)
    resetAfterStep_ = true;
  else
    ResetPlayback();
}

// Float and Int stand in for each other because every value is stored as a float; Bool and Trigger
// must match exactly. A failed lookup returns -1, which setters ignore and getters turn into zero
// or false. The warning is logged once per name, so polling a missing parameter each frame does
// not flood the log.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
  if (index >= 0) {
    auto actual = controller_->parameters()[index].type;
    bool actualNumeric =
        actual == AnimatorParameterType::Float || actual == AnimatorParameterType::Int;
    if (actual == type || (numeric && actualNumeric)) return index;
  }
  if (warned_.insert(name).second)
    Log::Warning("Animator on " + gameObject().name() + ": no parameter \"" + name +
                 "\" of that kind");
  return -1;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0)
    values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int);
  // Rounds instead of truncating: a Float parameter holding 2.6 reads as 3.
  return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0)
    values_[i] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  // A duration of zero makes CrossFade drop any fade in progress and switch outright.
  CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float durationSeconds, int layer,
                         float normalizedTime) {
  if (!controller_ || layer < 0 || layer >= layerCount()) {
    Log::Warning("Animator: no layer " + std::to_string(layer) + " to play \"" + stateName + "\"");
    return;
  }
  int state = controller_->layers()[layer].FindState(stateName);
  if (state < 0) {
    Log::Warning("Animator: no state \"" + stateName + "\" on layer " + std::to_string(layer));
    return;
  }
  // The outgoing state and its time must be saved before they are overwritten below. When a fade
  // is interrupted, its own source is forgotten and the new fade starts from the state that was
  // being faded in.
  LayerPlayback& playback = layers_[layer];
  bool fade = durationSeconds > 0 && playback.state >= 0;
  playback.fromState = fade ? playback.state : -1;
  playback.fromTime = playback.time;
  playback.fadeDuration = fade ? durationSeconds : 0;
  playback.fadeElapsed = 0;
  playback.state = state;
  playback.time = normalizedTime;
  playback.holdThisStep = true;
}

bool Animator::IsInState(const std::string& stateName, int layer) const {
  return GetCurrentStateName(layer) == stateName;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].fromState >= 0;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].time : 0.f;
}

// During a crossfade this is already the destination state, so IsInState is true for it from the
// moment the fade starts.
std::string Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return {};
  return controller_->layers()[layer].states[layers_[layer].state].name;
}

// Time counts passes, not seconds: 0.5 s at rate 2 in a 4 s clip adds 0.25. A looping time is not
// wrapped, so it keeps counting beyond 1. An unknown speed parameter leaves the state's own speed
// in force.
void Animator::Advance(const AnimatorState& state, float& time, float deltaTime) const {
  float rate = state.speed;
  if (!state.speedParameter.empty()) {
    int i = controller_->FindParameter(state.speedParameter);
    if (i >= 0) rate *= values_[i];
  }
  time += deltaTime * rate / state.length();
  if (!state.loop) time = Mathf::Clamp(time, 0.f, 1.f);
}

// All conditions must hold, and an empty list holds at once. A condition on an unknown parameter
// fails the whole transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (auto& c : transition.conditions) {
    int i = controller_->FindParameter(c.parameter);
    if (i < 0) return false;
    float v = values_[i];
    bool holds = false;
    switch (c.mode) {
      case AnimatorCondition::Greater:
        holds = v > c.threshold;
        break;
      case AnimatorCondition::Less:
        holds = v < c.threshold;
        break;
      case AnimatorCondition::Equals:
        holds = v == c.threshold;
        break;
      case AnimatorCondition::NotEqual:
        holds = v != c.threshold;
        break;
      case AnimatorCondition::True:
      case AnimatorCondition::Trigger:
        holds = v != 0;
        break;
      case AnimatorCondition::False:
        holds = v == 0;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TryTransition(int layerIndex, const AnimatorTransition& transition,
                             bool fromAnyState) {
  LayerPlayback& playback = layers_[layerIndex];
  const AnimatorLayer& layer = controller_->layers()[layerIndex];
  int destination = layer.FindState(transition.destination);
  if (destination < 0) return false;
  // Without this test, an any-state transition whose conditions stay true would restart its own
  // state on every step.
  if (fromAnyState && destination == playback.state && !transition.canTransitionToSelf)
    return false;
  // The time is the unwrapped count of passes: with an exit time of 0.9, a looping state at 1.3
  // still qualifies.
  if (transition.hasExitTime && playback.time < transition.exitTime) return false;
  // Triggers are cleared only after everything has passed, so a transition that fails leaves them
  // set. Passing also proves that each parameter exists, which the index lookup below relies on.
  if (!ConditionsHold(transition)) return false;
  // The transition consumes the triggers it tested, so no other transition sees them.
  for (auto& c : transition.conditions)
    if (c.mode == AnimatorCondition::Trigger) values_[controller_->FindParameter(c.parameter)] = 0;
  CrossFade(transition.destination, transition.duration, layerIndex, 0);
  // CrossFade asks for a held step, meant for calls from outside. Here Step samples the layer
  // right after this, so holding again would show the new state's first pose twice.
  playback.holdThisStep = false;
  return true;
}

// At most one transition fires per layer and step: any-state ones first, then those of the current
// state, each in the order they were added. Layers share the parameters, so a trigger consumed on
// a lower layer is already clear for the next.
void Animator::EvaluateTransitions(int layerIndex) {
  const AnimatorLayer& layer = controller_->layers()[layerIndex];
  for (auto& t : layer.anyStateTransitions)
    if (TryTransition(layerIndex, t, true)) return;
  int state = layers_[layerIndex].state;
  if (state < 0) return;
  for (auto& t : layer.states[state].transitions)
    if (TryTransition(layerIndex, t, false)) return;
}

void Animator::Step(float deltaTime) {
  if (!controller_) return;
  // This scales fades as well as states. At speed 0 the pose stands still, but transitions are
  // still tested.
  deltaTime *= speed;
  stepping_ = true;
  // Once a setter has disabled the animator, the remaining layers are skipped. Where two layers
  // write the same property, the later layer wins.
  for (int i = 0; i < layerCount() && !resetAfterStep_; ++i) {
    LayerPlayback& playback = layers_[i];
    if (playback.state < 0) continue;
    const AnimatorLayer& layer = controller_->layers()[i];
    // The requested time is sampled unchanged, and transitions wait for the next step too. For a
    // fade this means a weight of 0.
    if (playback.holdThisStep) {
      playback.holdThisStep = false;
    } else {
      Advance(layer.states[playback.state], playback.time, deltaTime);
      if (playback.fromState >= 0) {
        Advance(layer.states[playback.fromState], playback.fromTime, deltaTime);
        playback.fadeElapsed += deltaTime;
        if (playback.fadeElapsed >= playback.fadeDuration) playback.fromState = -1;
      }
      EvaluateTransitions(i);
    }
    SampleLayer(i);
  }
  stepping_ = false;
  if (resetAfterStep_) {
    resetAfterStep_ = false;
    ResetPlayback();
  }
}

float Animator::SampleTime(const AnimatorState& state, float normalized) const {
  // For a looping 4 s clip, 1.25 passes gives 1 s, while exactly 2 passes gives 4 s through the
  // line below.
  float fraction = state.loop ? Mathf::Repeat(normalized, 1.f) : Mathf::Clamp01(normalized);
  // A looping state that lands exactly on a whole number of passes shows its last pose.
  if (state.loop && fraction == 0 && normalized > 0) fraction = 1;
  return fraction * state.length();
}

void Animator::SampleLayer(int layerIndex) {
  const LayerPlayback playback = layers_[layerIndex];  // a copy: setters may reset the animator
  const AnimatorLayer& layer = controller_->layers()[layerIndex];
  const AnimatorState& current = layer.states[playback.state];
  if (playback.fromState < 0 || playback.fadeDuration <= 0) {
    // A state without a clip writes nothing, so the object keeps its last pose.
    if (!current.clip) return;
    float t = SampleTime(current, playback.time);
    for (auto& track : current.clip->tracks()) Apply(track.path, track.property, track.Sample(t));
    return;
  }
  // Crossfade: blend the properties both clips animate; the others come from whichever has them.
  using Key = std::pair<std::string, std::string>;
  std::map<Key, AnimValue> from;
  const AnimatorState& previous = layer.states[playback.fromState];
  if (previous.clip) {
    float t = SampleTime(previous, playback.fromTime);
    for (auto& track : previous.clip->tracks())
      from[{track.path, track.property}] = track.Sample(t);
  }
  // The early return above rules out a zero duration. At 0.05 s into a 0.1 s fade the weight is
  // 0.5, halfway between the two clips.
  float weight = Mathf::Clamp01(playback.fadeElapsed / playback.fadeDuration);
  if (current.clip) {
    float t = SampleTime(current, playback.time);
    for (auto& track : current.clip->tracks()) {
      AnimValue value = track.Sample(t);
      auto it = from.find({track.path, track.property});
      if (it != from.end()) {
        value = BlendAnimValues(it->second, value, weight);
        // Erasing blended entries leaves only the properties that the old clip alone animates;
        // they are written below at full strength until the fade ends.
        from.erase(it);
      }
      Apply(track.path, track.property, value);
    }
  }
  for (auto& [key, value] : from) Apply(key.first, key.second, value);
}

// An empty cached reference is searched for again, so a child that appears later is picked up. A
// live one is reused without checking its path again.
GameObject* Animator::Target(const std::string& path) {
  if (path.empty()) return &gameObject();
  auto it = targets_.find(path);
  if (it != targets_.end() && it->second) return it->second.get();
  Transform* found = transform().Find(path);
  GameObject* target = found ? &found->gameObject() : nullptr;
  targets_[path] = target;
  return target;
}

void Animator::Apply(const std::string& path, const std::string& property, const AnimValue& value) {
  GameObject* target = Target(path);
  if (!target) return;
  const AnimationBindings::Setter* setter = AnimationBindings::Find(property);
  if (!setter) {
    // The prefix keeps these entries apart from the parameter names that share the set.
    if (warned_.insert("property:" + property).second)
      Log::Warning("Animator: no binding for the property \"" + property + "\"");
    return;
  }
  (*setter)(*target, value);
}

}  // namespace sprint
