#pragma once
// A stand-in for the player in headless races and demos: it holds the screen to run and lets go
// as soon as the watcher starts turning, then holds again once it has turned back. It presses and
// releases through the touch records of the event bus, the same path a finger takes.
//
// Like an AI racer it heeds the obstacles: when a solid part of an obstacle is in the racer's
// lane just ahead, or the track ahead has a hole (a tile that fell), it steers into a clear lane
// beside (a sideways drag of the pointer while it runs) or, with none clear, waits; it runs on
// once the way is clear, or after kMaxWait, so an obstacle that never leaves the lane cannot
// hold it for good.
//
// That is the careful pilot, which sees at once and never errs. The human pilot (style Human)
// plays the same way through a person's reflexes (HumanReflexes): it sees obstacles and the
// watcher late, steers at a finite speed, sometimes stops late or runs on too early, and runs
// through an obstacle it has waited for longer than its patience. The reckless pilot never lets go.
#include <cstdint>
#include <memory>
#include <optional>

#include <string>
#include "app/HumanReflexes.h"

#include "events/GameEvents.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;

enum class PilotStyle { Careful, Human, Reckless };

// "careful", "human", "reckless"; nothing for another word.
std::optional<PilotStyle> PilotStyleNamed(const std::string& name);
const char* PilotStyleName(PilotStyle style);

class AutoplayPilot : public Behaviour {
 public:
  static constexpr float kMaxWait = 6;  // seconds
  // A reckless pilot never lets go (for demos of the watcher catching the player).
  bool neverStops = false;
  // Plays through a person's reflexes, drawn from this seed.
  void PlayLikeAPerson(uint64_t seed);
  bool playsLikeAPerson() const { return human_ != nullptr; }

  // Joining a race already under way, it holds at once unless the watcher is looking; a
  // composed race (creative mode) that waits for its start is started.
  void Start() override;
  void Update() override;
  // Leaving while holding lets go, so the racer does not run on without a pilot.
  void OnDestroy() override;
  void OnGameStarting(const GameStartedEvent& e);
  void OnGameEnding(const GameFinishedEvent& e);
  void OnCounterTurning(const CounterIsTurningEvent& e);
  bool isHolding() const { return holding_; }
  bool isWaitingForAnObstacle() const { return waiting_; }

  // Whether a solid part of an obstacle is in the lane of a racer standing at `position`, within
  // three units ahead along +z (or, `far`, from three to six units ahead).
  static bool ObstacleAhead(Vector3 position, bool far = false);
  // Whether there is track to step on just ahead of a racer standing at `position`.
  static bool GroundAhead(Vector3 position);
  static bool LaneClear(Vector3 position);
  // The x of the nearest clear lane beside a blocked one, or the racer's own x if none is.
  static float DodgeTarget(Vector3 position);

 private:
  void Steer();
  void UpdateAsAPerson(Vector3 p, bool nearBlocked, bool blocked);
  void Hold(bool held);
  void Drag(float pixels);
  Ref<EventManager> eventManager_;
  Ref<Transform> racer_;
  bool holding_ = false;
  bool racing_ = false;
  bool watcherLooking_ = false;
  bool waiting_ = false;
  float waitedFor_ = 0;
  float dodgeX_ = 0;
  float pointerX_ = 270;
  // The human pilot's reflexes and what it believes it sees (null for the careful pilot).
  std::unique_ptr<HumanReflexes> human_;
  struct Person {
    DelayedPercept nearBlocked, blocked;
    float clock = 0;  // seconds since the pilot began
    float patience = 0;
    std::optional<float> stopAt, goAt;  // when it lets go for the watcher, and runs on again
  } person_;
};

}  // namespace sprint
