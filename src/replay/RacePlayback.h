#pragma once
// Plays a recorded race's input back: each frame's pointer position is fed to the input system
// for the start of that frame, and each recorded press or release is queued on the event bus
// at the end of the frame before, so that the bus delivers it in the frame it was delivered in
// the race. The game pauses and resumes for the frames it stood paused in the race. Nothing else
// presses: the player's own input is left out.
#include "platform/scene/Component.h"
#include "replay/RaceRecord.h"

namespace sprint {

class EventManager;

class RacePlayback : public Behaviour {
 public:
  void Begin(const RaceRecord& record);
  void LateUpdate() override;

 private:
  // Readies frame `frame`: its pointer position and its presses.
  void Prepare(long frame);
  void PauseFor(long frame);
  RaceRecord record_;
  long next_ = 0;      // the frame Prepare readies next
  size_t touch_ = 0;   // next press or release
  size_t pause_ = 0;   // the pause frame next_ is in or before
  size_t run_ = 0;     // pointer run of frame next_
  long runFrame_ = 0;  // frames of that run already fed
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
