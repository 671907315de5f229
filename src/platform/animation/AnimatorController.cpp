/*
 * Builds and searches the description animators play from. Names are resolved to indices by linear
 * search, -1 meaning not found, and the first match wins.
 */
#include "platform/animation/AnimatorController.h"

namespace sprint {

int AnimatorLayer::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimatorController::Add(std::string name, AnimatorParameterType type, float value) {
  if (int i = FindParameter(name); i >= 0) {
    // Replacing in place keeps the parameter's index, and those of the others, unchanged.
    parameters_[i] = {std::move(name), type, value};
    return;
  }
  parameters_.push_back({std::move(name), type, value});
}

int AnimatorController::AddLayer(std::string name) {
  layers_.push_back({std::move(name), {}, {}});
  return static_cast<int>(layers_.size()) - 1;
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClipPtr clip, int layer) {
  // at() throws for a layer that does not exist.
  auto& states = layers_.at(layer).states;
  // Appending to a deque leaves references to its elements valid, so callers can hold one returned
  // state while adding more.
  states.push_back({});
  states.back().name = std::move(name);
  states.back().clip = std::move(clip);
  return states.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination, int layer) {
  auto& list = layers_.at(layer).anyStateTransitions;
  list.push_back({});
  list.back().destination = std::move(destination);
  return list.back();
}

}  // namespace sprint
