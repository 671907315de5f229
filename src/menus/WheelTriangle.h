#pragma once
// The wheel's pointer: it flicks ("Pushed") when something runs into its trigger. The wheel
// panel also flicks it at the borders between prizes as the wheel turns, without colliders.
#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Collider;

class WheelTriangle : public Behaviour {
 public:
  static constexpr const char* kPushedState = "Pushed";

  Ref<Animator> animator;  // the pointer's own, taken when it first becomes active

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  // Plays the flick from its beginning.
  static void Flick(Animator* pointer);
};

}  // namespace sprint
