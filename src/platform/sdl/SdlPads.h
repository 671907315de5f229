#pragma once
// Game controllers through SDL's GameController layer: every pad plugged in (at start or later)
// is opened, and its buttons, stick, triggers and plugging in or out become input events.
#include <functional>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace sprint {

struct InputEvent;

class SdlPads {
 public:
  SdlPads() = default;
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Starts SDL's controller support; pads already plugged in arrive as "added" events.
  void Start();
  // Feeds what a controller event means; false when the event is not a controller's.
  bool Handle(const SDL_Event& event, const std::function<void(const InputEvent&)>& feed);
  int count() const { return static_cast<int>(open_.size()); }

 private:
  bool started_ = false;
  std::vector<_SDL_GameController*> open_;
};

}  // namespace sprint
