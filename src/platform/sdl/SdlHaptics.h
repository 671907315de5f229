#pragma once
// Rumble through SDL: the first game controller that can rumble, else the first haptic device.
// Nothing is opened until the first impulse (haptic and joystick start-up can be slow); a pad
// pulled out is let go and one plugged in later is found at the next impulse; without a device
// the impulse does nothing.
#include "platform/services/HapticsService.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace sprint {

class Engine;

class SdlHaptics : public HapticsService {
 public:
  ~SdlHaptics() override;
  void LightImpulse() override;
  void KnockoutImpulse() override;

 private:
  void Open();
  void Rumble(float strength, unsigned milliseconds);
  bool opened_ = false;
  bool initialised_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

// Makes SDL rumble the engine's haptics service (windowed runs).
void InstallSdlHaptics(Engine& engine);

}  // namespace sprint
