#pragma once
// How a person plays, for the human autoplay pilot: every reaction takes a drawn time (about
// 200-300 ms), now and then the mind wanders and a stop for the watcher comes late, now and then
// the player runs on before the watcher has turned back, and a player waiting for an obstacle
// loses patience after a drawn time and runs through. All draws come from a generator of its own,
// seeded, so a batch of races replays exactly, and the game's own random source is not touched.
//
// DelayedPercept is the part that makes a pilot see late: it believes what it saw a reaction
// time ago. A change it sees starts a reaction; when the reaction ends and the change still
// holds, the belief follows it. A change that goes away before then was never noticed.
#include <cstdint>
#include <optional>
#include <random>

namespace sprint {

class HumanReflexes {
 public:
  // The model's numbers (seconds unless named otherwise).
  static constexpr float kReactionMean = 0.25f;
  static constexpr float kReactionSpread = 0.035f;  // standard deviation
  static constexpr float kReactionMin = 0.15f, kReactionMax = 0.45f;
  static constexpr float kLapseChance = 0.05f;  // a stop for the watcher comes late
  static constexpr float kLapseMin = 0.6f, kLapseMax = 2.0f;
  static constexpr float kJumpChance = 0.04f;               // runs on while the watcher still looks
  static constexpr float kJumpMin = 1.4f, kJumpMax = 2.4f;  // after the turn began
  static constexpr float kPatienceMin = 1.0f, kPatienceMax = 3.5f;
  // Pointer travel per frame while steering (the careful pilot's is 25).
  static constexpr float kSteeringPixels = 9;

  explicit HumanReflexes(uint64_t seed);

  // To anything seen: an obstacle coming into the lane, the way clearing, the watcher turning
  // back.
  float Reaction();
  // From the watcher's turn to letting go: a reaction, and now and then a lapse on top.
  float StopForTheWatcher();
  // Whether this look of the watcher is one the player runs on in, and when (after its turn).
  std::optional<float> JumpTheGun();
  // How long it waits for an obstacle before running through.
  float Patience();

 private:
  float Uniform(float from, float to);
  std::mt19937_64 random_;
};

class DelayedPercept {
 public:
  // Takes what is seen now (at `now` seconds); returns what the pilot believes.
  bool See(bool seen, float now, HumanReflexes& reflexes);
  bool believed() const { return believed_; }

 private:
  bool believed_ = false;
  bool reacting_ = false;
  float noticeAt_ = 0;
};

}  // namespace sprint
