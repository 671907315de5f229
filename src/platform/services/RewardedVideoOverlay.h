#pragma once
// The stand-in for a rewarded video: a labelled overlay that counts down in unscaled time (so it
// runs while the game is paused) and then reports the video watched to the end; closing it early
// reports it not watched. On screen: a dimmed full-screen card with the title, the countdown
// and a close button, above every other canvas. The callback is called exactly once, then the
// overlay removes itself.
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/PublisherSdk.h"

namespace sprint {

class Text;

class RewardedVideoOverlay : public Behaviour {
 public:
  static constexpr const char* kTitle = "Rewarded video (stand-in)";
  static constexpr int kSortingOrder = 10000;

  RewardedVideoOverlay(float seconds, PublisherSdk::VideoCallback onDone);

  // Creates the overlay object (kept across scene loads) and starts the countdown.
  static RewardedVideoOverlay* Show(float seconds, PublisherSdk::VideoCallback onDone);

  int secondsLeft() const;
  // What the overlay shows under its title: "Reward in 3 s" while counting.
  std::string label() const;
  bool finished() const { return finished_; }
  // The close button: ends the video now, not watched to the end.
  void Close() { Finish(false); }
  // A player who closes it at once (scripts and tests).
  void CloseOnNextFrame() { closesEarly_ = true; }

  void Awake() override;
  void OnDestroy() override;

 private:
  Routine Countdown();
  void BuildScreen();
  void Finish(bool watchedToEnd);
  float remaining_;
  PublisherSdk::VideoCallback onDone_;
  bool finished_ = false;
  bool closesEarly_ = false;
  Ref<Text> countdownText_;
};

}  // namespace sprint
