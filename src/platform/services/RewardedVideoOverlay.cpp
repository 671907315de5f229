#include "platform/services/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

RewardedVideoOverlay::RewardedVideoOverlay(float seconds, PublisherSdk::VideoCallback onDone)
    : remaining_(std::max(0.f, seconds)), onDone_(std::move(onDone)) {}

RewardedVideoOverlay* RewardedVideoOverlay::Show(float seconds,
                                                 PublisherSdk::VideoCallback onDone) {
  // Above every other canvas, and kept across scene loads: a video outlives the scene it was
  // asked from (the reward handler may load another).
  GameObject* go = ui::MakeCanvas("RewardedVideoOverlay", kSortingOrder);
  DontDestroyOnLoad(go);
  return go->AddComponent<RewardedVideoOverlay>(seconds, std::move(onDone));
}

void RewardedVideoOverlay::Awake() {
  Log::Info("Publisher: rewarded video shown");
  BuildScreen();
  StartRoutine(Countdown());
}

void RewardedVideoOverlay::BuildScreen() {
  if (!RectOf(&gameObject())) return;  // not on a canvas: the countdown alone (tests)
  Image* screen =
      ui::Panel(&gameObject(), ui::Anchors::Fill(), Color(0.05f, 0.06f, 0.1f, 0.92f), 0);
  Image* card = ui::Panel(screen, ui::Anchors::Centre({900, 660}), ui::Palette::Panel);
  ui::Label(card, kTitle, 60, ui::Anchors::Top(170, 40), ui::Palette::Ink, true);
  ui::Label(card, "This is where an advertiser's video would play.", 40,
            ui::Anchors::Centre({760, 120}, {0, 40}), ui::Palette::Ink);
  countdownText_ = ui::Label(card, label(), 52, ui::Anchors::Centre({760, 90}, {0, -60}),
                             ui::Palette::Primary, true);
  Ref<RewardedVideoOverlay> self = this;
  ui::MakeButton(
      card, "Close (no reward)",
      [self] {
        if (self) self->Close();
      },
      ui::Anchors::Bottom({560, 130}, 50), ui::Palette::Danger);
}

Routine RewardedVideoOverlay::Countdown() {
  // Even a video of no length ends on a later frame: callers never hear back inside their call.
  co_await NextFrame();
  if (closesEarly_) {
    Finish(false);
    co_return;
  }
  while (remaining_ > 0) {
    float step = std::min(1.f, remaining_);
    co_await SecondsRealtime(step);
    remaining_ -= step;
    if (Text* text = countdownText_.get()) text->SetText(label());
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
