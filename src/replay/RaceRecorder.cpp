#include "replay/RaceRecorder.h"

#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/input/Input.h"

namespace sprint {

void RaceRecorder::Begin(RaceRecord start, uint64_t firstFrame) {
  record_ = std::move(start);
  firstFrame_ = firstFrame;
}

void RaceRecorder::Awake() {
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &RaceRecorder::OnScreenTouched);
  eventManager_->AddListener(this, &RaceRecorder::OnGameStarting);
  eventManager_->AddListener(this, &RaceRecorder::OnPlayerWinning);
}

long RaceRecorder::FrameNow() const {
  return static_cast<long>(static_cast<uint64_t>(Time::frameCount()) - firstFrame_);
}

void RaceRecorder::Update() {
  if (stopped_) return;
  // One entry per frame; a frame without an Update (none, so far) repeats the last position.
  Vector3 pointer = Input::mousePosition();
  for (; sampled_ <= FrameNow(); ++sampled_) record_.AddPointerFrame(pointer.x, pointer.y);
  // The engine scaled this frame's time as it began: none passed, the game stood paused (the
  // pause card, or the window losing focus), whatever paused or resumed it since.
  if (Time::deltaTime() == 0) record_.AddPausedFrame(FrameNow());
}

void RaceRecorder::OnScreenTouched(const ScreenTouchedEvent& e) {
  if (!stopped_) record_.touches.push_back({FrameNow(), e.isTouched});
}

void RaceRecorder::OnGameStarting(const GameStartedEvent&) {
  if (!stopped_ && record_.goFrame < 0) record_.goFrame = FrameNow();
}

void RaceRecorder::OnPlayerWinning(const PlayerHasWonEvent& e) {
  if (!stopped_ && e.playerId == 0 && record_.finishFrame < 0) record_.finishFrame = FrameNow();
}

void RaceRecorder::OnDestroy() {
  if (!eventManager_) return;
  if (eventManager_->HasListener(this, &RaceRecorder::OnScreenTouched))
    eventManager_->RemoveListener(this, &RaceRecorder::OnScreenTouched);
  if (eventManager_->HasListener(this, &RaceRecorder::OnGameStarting))
    eventManager_->RemoveListener(this, &RaceRecorder::OnGameStarting);
  if (eventManager_->HasListener(this, &RaceRecorder::OnPlayerWinning))
    eventManager_->RemoveListener(this, &RaceRecorder::OnPlayerWinning);
}

}  // namespace sprint
