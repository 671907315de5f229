/*
 * Starts SDL's controller and haptic subsystems at the first impulse, keeps one device that can
 * rumble and plays short, weak rumbles on it. The search ends with a controller, a haptic device
 * or neither, and later impulses choose by which pointer is set.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace sprint {

namespace {
constexpr Uint16 kLightStrength = 0x3000;  // about a fifth of full strength
constexpr Uint32 kLightMilliseconds = 40;
}  // namespace

SdlHaptics::~SdlHaptics() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (controller_) SDL_GameControllerClose(controller_);
  // SDL counts subsystem starts, so this pairs with a successful start in Open() and comes after
  // the devices are closed.
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::Open() {
  // Set before anything can fail, so a failed search is not repeated at each impulse.
  opened_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("Haptics: unavailable (") + SDL_GetError() + ")");
    return;
  }
  initialised_ = true;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (pad && SDL_GameControllerHasRumble(pad)) {
      controller_ = pad;
    } else if (pad) {
      SDL_GameControllerClose(pad);
    }
  }
  if (controller_) return;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (device && SDL_HapticRumbleInit(device) == 0) {
      haptic_ = device;
    } else if (device) {
      SDL_HapticClose(device);
    }
  }
}

void SdlHaptics::LightImpulse() {
  if (!opened_) Open();
  if (controller_) {
    SDL_GameControllerRumble(controller_, kLightStrength, kLightStrength, kLightMilliseconds);
  } else if (haptic_) {
    // 0.2 of full strength is close to the controller's 0x3000: 12288 / 65535 = 0.19.
    SDL_HapticRumblePlay(haptic_, 0.2f, kLightMilliseconds);
  }
}

void InstallSdlHaptics(Engine& engine) {
  engine.GetOrAddSystem<Services>().SetHaptics(std::make_unique<SdlHaptics>());
}

}  // namespace sprint
