/*
 * Translates SDL's controller events into the game's input events. Once Start has brought up the
 * subsystem, Handle opens each pad SDL announces, which is what makes its buttons and axes report.
 * The open pads are kept in open_ until they are pulled out or the object goes. Events are handed
 * to the caller's feed before Handle returns, and button and axis events carry no pad number, so
 * several pads act as one.
 */
#include "platform/sdl/SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/Log.h"
#include "platform/input/InputEvent.h"

namespace sprint {

namespace {

// Buttons without a counterpart, such as the stick clicks, give nullopt; Handle then feeds nothing
// but still reports the event as a controller's.
std::optional<PadButton> ToPadButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

// The right stick's axes give nullopt, so its movement is dropped.
std::optional<PadAxis> ToPadAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlPads::~SdlPads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Start() {
  if (started_) return;
  // On failure started_ stays false: a later call tries again, and the destructor quits only a
  // subsystem that did start.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info(std::string("Game controllers: unavailable (") + SDL_GetError() + ")");
    return;
  }
  started_ = true;
}

bool SdlPads::Handle(const SDL_Event& ev, const std::function<void(const InputEvent&)>& feed) {
  using T = InputEvent::Type;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In an added event `which` is a device index, not the instance id the removed event
      // carries. The index can change as pads come and go, so the id is read from the opened pad.
      SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
      if (!pad) return true;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      bool known = std::any_of(open_.begin(), open_.end(), [id](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
      });
      if (known) {
        SDL_GameControllerClose(pad);  // opened twice: SDL counts the second open
        return true;
      }
      open_.push_back(pad);
      const char* name = SDL_GameControllerName(pad);
      Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
      feed(InputEvent::Of(T::PadAdded));
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Null when the pad was never opened; such a removal is swallowed without an event, so
      // PadRemoved is fed only for a pad that had its PadAdded.
      SDL_GameController* pad = SDL_GameControllerFromInstanceID(ev.cdevice.which);
      auto at = std::find(open_.begin(), open_.end(), pad);
      if (!pad || at == open_.end()) return true;
      // Taken off the list before feed runs, so count() already leaves this pad out when the
      // listener asks.
      open_.erase(at);
      SDL_GameControllerClose(pad);
      feed(InputEvent::Of(T::PadRemoved));
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = ToPadButton(ev.cbutton.button))
        feed(InputEvent::PadPress(*button, ev.type == SDL_CONTROLLERBUTTONDOWN));
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's axis range is -32768 to 32767, so the lowest value divides to just under -1 and is
      // clamped. Triggers rest at 0 and reach 1. No dead zone is applied here.
      if (auto axis = ToPadAxis(ev.caxis.axis))
        feed(InputEvent::PadMove(*axis, std::clamp(ev.caxis.value / 32767.f, -1.f, 1.f)));
      return true;
    default:
      return false;
  }
}

}  // namespace sprint
