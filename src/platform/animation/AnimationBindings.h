#pragma once
// Which object property an animation track writes. A binding is a setter that takes the target
// object and the sampled value; the transform properties and "active" are built in, and other
// toolkits (the UI) register theirs once, by name:
//   AnimationBindings::Register("anchoredPosition", [](GameObject& go, const AnimValue& v) {...});
// Built in: "localPosition" (Vector3), "localRotation" (Quaternion), "localScale" (Vector3),
// "active" (bool), and for UI objects "anchoredPosition" (Vector3, x and y used), "color" (Color)
// and "alpha" (float) of the object's graphics. UI scale is "localScale".
#include <functional>
#include <string>

#include "platform/animation/AnimValue.h"

namespace sprint {

class GameObject;

class AnimationBindings {
 public:
  using Setter = std::function<void(GameObject&, const AnimValue&)>;

  // Registers or replaces the setter of a property. Setters are plain functions of the object,
  // so one registration serves every engine of the process.
  static void Register(const std::string& property, Setter setter);
  // The setter of a property, or nullptr when nothing is registered under that name.
  static const Setter* Find(const std::string& property);
  static bool Has(const std::string& property) { return Find(property) != nullptr; }
};

}  // namespace sprint
