/*
 * Reduces an AI racer's choices to one state, Moving or Stopping, which Update hands to the shared
 * ControllerStep on each frame it can move. The state is rewritten by a timer in Update, by
 * changes to the two hazard lists and by short coroutines started from race events; the latest
 * write wins. Only the address of a hazard matters here, since the lists are just searched and
 * tested for being empty.
 */
#include "racers/AIController.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/math/Random.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// Erases the first match only, so a hazard added twice needs two removals; one that is absent is
// ignored.
void RemoveOne(std::vector<Hazard*>& list, Hazard* hazard) {
  auto it = std::find(list.begin(), list.end(), hazard);
  if (it != list.end()) list.erase(it);
}
}  // namespace

void AIController::InitAIController(GameObject* nameTag, Transform* playerTransform) {
  nameText = nameTag;
  playerControllerTransform = playerTransform;
}

void AIController::Awake() {
  Character::Awake();
  currentState = AIState::Stopping;
}

void AIController::Update() {
  // Returning here skips Character::Update too, so landings and the push timer also stand still.
  if (!usingAI) return;
  Character::Update();
  if (hasLost) return;
  // ControllerStep returns true only after a ground step, so the catch-up jump cannot happen in
  // mid-air.
  if (canMove && ControllerStep(currentState == AIState::Moving)) CatchUpWithPlayer();
  UpdateMovingState();
  currentTimeBeforeStateSwitching += Time::deltaTime();
  if (currentTimeBeforeStateSwitching > timeBeforeStateSwitching) SelectNewState();
  // Must come after UpdateMovingState, which measures this frame's movement against the old value.
  lastPosition = position();
}

void AIController::CatchUpWithPlayer() {
  if (playerCohort != "ai_teleport" || gameIsOver || !playerControllerTransform) return;
  float playerZ = playerControllerTransform->position().z;
  float gap = playerZ - position().z;
  if (gap <= 0) {
    timeSinceBehindPlayer = 0;
    return;
  }
  // Counts all time behind the player, not just time beyond the teleport distance. With the player
  // at z 50 and the racer at 38, the gap is 12, and after more than 2 seconds behind, the racer
  // lands at 42.
  timeSinceBehindPlayer += Time::deltaTime();
  if (gap > kTeleportDistance && timeSinceBehindPlayer > kTeleportDelay) {
    timeSinceBehindPlayer = 0;
    Vector3 p = position();
    SetPosition({p.x, p.y, playerZ - kTeleportGap});
    if (trailRenderer) trailRenderer->Clear();  // no ribbon across the jump
  }
}

// Unlike the player's, these events are raised also while the racer cannot move.
void AIController::UpdateMovingState() {
  bool moved = MovedSinceLastFrame();
  // A push counts as moving even without displacement, but neither a push nor movement can begin
  // the moving state during a jump.
  bool becomesMoving =
      isMoving ? (isPushed || (!isJumping && moved)) : (!isJumping && (isPushed || moved));
  if (becomesMoving != isMoving) Queue(MovingPlayerEvent(becomesMoving, playerId));
  isMoving = becomesMoving;
}

void AIController::SelectNewState() {
  // Reset before the early return, so a racer that cannot act waits a full period before the timer
  // asks again.
  currentTimeBeforeStateSwitching = 0;
  if (hasLost || hasWon || !canMove) return;
  bool looking = counterIsCheckingPlayers;
  bool inStopZone = !hazardsToStopFrom.empty();
  bool inRunZone = !hazardsToRunFrom.empty();
  // Stop when r exceeds the threshold; r is drawn from 0-19 only where a row needs it.
  int threshold;
  if (looking && inStopZone) {
    currentState = AIState::Stopping;
    return;
  }
  if (looking)
    threshold = inRunZone ? 9 : 8;
  else if (inStopZone)
    threshold = 7;
  else if (inRunZone)
    threshold = 18;
  else {
    currentState = AIState::Moving;
    return;
  }
  // A threshold of 7 stops on 8-19, 12 draws of 20 or 60%; 8 gives 55%, 9 gives 50% and 18 only
  // 5%.
  currentState = Random::Range(0, 20) > threshold ? AIState::Stopping : AIState::Moving;
}

void AIController::AddHazardToRunFrom(Hazard* hazard) {
  hazardsToRunFrom.push_back(hazard);
  SelectNewState();
}
void AIController::AddHazardToStopFrom(Hazard* hazard) {
  hazardsToStopFrom.push_back(hazard);
  SelectNewState();
}
void AIController::RevoveHazardToRunFrom(Hazard* hazard) {
  RemoveOne(hazardsToRunFrom, hazard);
  SelectNewState();
}
void AIController::RevoveHazardToStopFrom(Hazard* hazard) {
  RemoveOne(hazardsToStopFrom, hazard);
  SelectNewState();
}

void AIController::OnCounterTurning(const CounterIsTurningEvent& e) {
  // The base call updates the watcher flag first, because SelectNewState reads it when the wait
  // ends.
  Character::OnCounterTurning(e);
  // A racer switched off for this race (the tutorial's spare racers) only keeps the flag.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(e.isTurningTowardPlayers ? WaitBeforeStopping() : WaitBeforeMoving());
}

Routine AIController::WaitBeforeStopping() {
  co_await Seconds(Random::Range(0.f, 1.f));
  currentState = AIState::Stopping;
}

// A zero-length wait: the decision comes on a later frame.
Routine AIController::WaitBeforeMoving() {
  co_await NextFrame();
  SelectNewState();
}

void AIController::OnGameStarting(const GameStartedEvent& e) {
  // The base activates the racer before the wait; while canMove is false, SelectNewState would
  // leave the state alone.
  Character::OnGameStarting(e);
  if (gameObject().activeInHierarchy()) StartRoutine(WaitBeforeMoving());
}

void AIController::OnGameEnding(const GameFinishedEvent& e) {
  Character::OnGameEnding(e);
  counterIsCheckingPlayers = false;
}

void AIController::ActivateCharacter() {
  Character::ActivateCharacter();
  hazardsToRunFrom.clear();
  hazardsToStopFrom.clear();
}

}  // namespace sprint
