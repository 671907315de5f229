#pragma once
// Light rumble through SDL: the first game controller that can rumble, else the first haptic
// device. Nothing is opened until the first impulse (haptic and joystick start-up can be slow),
// and without a device the impulse does nothing.
#include "platform/services/HapticsService.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace sprint {

class Engine;

class SdlHaptics : public HapticsService {
 public:
  ~SdlHaptics() override;
  void LightImpulse() override;

 private:
  void Open();
  bool opened_ = false;
  bool initialised_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

// Makes SDL rumble the engine's haptics service (windowed runs).
void InstallSdlHaptics(Engine& engine);

}  // namespace sprint
