/*
 * Plays two fixed kinds of impulse, each a strength and a duration, on one SDL device. Both go
 * through Rumble, which calls Open first, so the device is looked at again on each impulse. Open
 * leaves at most one of controller_ and haptic_ set, and Rumble does nothing when both are null.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace sprint {

namespace {
constexpr float kLightStrength = 0.2f;
constexpr unsigned kLightMilliseconds = 40;
constexpr float kKnockoutStrength = 0.6f;
constexpr unsigned kKnockoutMilliseconds = 250;
}  // namespace

SdlHaptics::~SdlHaptics() {
  // Devices are closed before the subsystems they belong to are shut down.
  if (haptic_) SDL_HapticClose(haptic_);
  if (controller_) SDL_GameControllerClose(controller_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::Open() {
  if (!opened_) {
    // Set before the attempt, so a failed start-up is tried and logged once, not at every impulse.
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
      Log::Info(std::string("Haptics: unavailable (") + SDL_GetError() + ")");
      return;
    }
    initialised_ = true;
  }
  if (!initialised_) return;
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (controller_ || haptic_) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (pad && SDL_GameControllerHasRumble(pad)) {
      controller_ = pad;
    } else if (pad) {
      // A pad that cannot rumble is given back and the search goes on.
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

void SdlHaptics::Rumble(float strength, unsigned milliseconds) {
  Open();
  if (controller_) {
    // Strength must stay within 0 to 1 to fit 16 bits: 0.2 becomes 13107 of 65535. Both motors get
    // the same level.
    auto level = static_cast<Uint16>(strength * 0xffff);
    SDL_GameControllerRumble(controller_, level, level, milliseconds);
  } else if (haptic_) {
    SDL_HapticRumblePlay(haptic_, strength, milliseconds);
  }
}

void SdlHaptics::LightImpulse() {
  Rumble(kLightStrength, kLightMilliseconds);
}

void SdlHaptics::KnockoutImpulse() {
  Rumble(kKnockoutStrength, kKnockoutMilliseconds);
}

void InstallSdlHaptics(Engine& engine) {
  engine.GetOrAddSystem<Services>().SetHaptics(std::make_unique<SdlHaptics>());
}

}  // namespace sprint
