#include "platform/services/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace sprint {

RewardedVideoOverlay::RewardedVideoOverlay(float seconds, PublisherSdk::VideoCallback onDone)
    : remaining_(std::max(0.f, seconds)), onDone_(std::move(onDone)) {}

RewardedVideoOverlay* RewardedVideoOverlay::Show(float seconds,
                                                 PublisherSdk::VideoCallback onDone) {
  GameObject* go = GameObject::Create("RewardedVideoOverlay");
  DontDestroyOnLoad(go);
  return go->AddComponent<RewardedVideoOverlay>(seconds, std::move(onDone));
}

void RewardedVideoOverlay::Awake() {
  Log::Info("Publisher: rewarded video shown");
  StartRoutine(Countdown());
}

Routine RewardedVideoOverlay::Countdown() {
  while (remaining_ > 0) {
    float step = std::min(1.f, remaining_);
    co_await SecondsRealtime(step);
    remaining_ -= step;
  }
  Finish(true);
}

int RewardedVideoOverlay::secondsLeft() const {
  return static_cast<int>(std::ceil(remaining_ - 1e-4f));
}

std::string RewardedVideoOverlay::label() const {
  return "Reward in " + std::to_string(secondsLeft()) + " s";
}

void RewardedVideoOverlay::Finish(bool watchedToEnd) {
  if (finished_) return;
  finished_ = true;
  Log::Info(watchedToEnd ? "Publisher: rewarded video watched"
                         : "Publisher: rewarded video closed");
  auto onDone = std::move(onDone_);
  onDone_ = nullptr;
  Destroy(&gameObject());
  if (onDone) onDone(watchedToEnd);
}

void RewardedVideoOverlay::OnDestroy() {
  // Destroyed from outside before the end (engine shutdown): nobody is told, as with a real SDK
  // whose app is closed during a video.
  finished_ = true;
}

}  // namespace sprint
