#pragma once
// Writes down the player's input as the player's racer takes it: every press and release of the
// screen in the frame the event bus delivers it, and the pointer position of every frame (the
// racer steers by it), and the frames the game stood paused. It listens from its creation, before
// any racer has started.
#include "events/GameEvents.h"
#include "platform/scene/Component.h"
#include "replay/RaceRecord.h"

namespace sprint {

class EventManager;

class RaceRecorder : public Behaviour {
 public:
  // The race's start facts; frames count from the first frame after firstFrame - 1.
  void Begin(RaceRecord start, uint64_t firstFrame);
  const RaceRecord& record() const { return record_; }
  RaceRecord& record() { return record_; }
  void Stop() { stopped_ = true; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnScreenTouched(const ScreenTouchedEvent& e);
  void OnGameStarting(const GameStartedEvent& e);
  void OnPlayerWinning(const PlayerHasWonEvent& e);

 private:
  long FrameNow() const;
  RaceRecord record_;
  uint64_t firstFrame_ = 0;
  long sampled_ = 0;  // frames with a pointer entry
  bool stopped_ = false;
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
