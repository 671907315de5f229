/*
 * Carries a racer from creation to removal through a small set of flags: canMove gates control,
 * while hasLost and hasWon block further knock-outs, pushes or activation. Start subscribes to the
 * race events, and the start event leads to ActivateCharacter. From then on a controller calls
 * ControllerStep, which chooses between the ground step and the launch step. A knock-out passes
 * through Losing, which reports it and starts a coroutine that activates the racer again and then
 * lets its two protections expire separately.
 */
#include "racers/Character.h"

#include <cmath>

#include "camera/FollowTarget.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "racers/ContactDanger.h"

namespace sprint {

namespace {
constexpr float kFeetPerUnit = 3.281f;
constexpr float kCoverReach = 24;
constexpr float kCloseCoverReach = 5;
constexpr float kCoverCheckPeriod = 0.5f;
constexpr float kSidestep = 0.28f;
constexpr float kSidePushAcceleration = 350;
constexpr float kLaunchAcceleration = 200;
}  // namespace

// ---- creation and first activation ----

void Character::Awake() {
  ownTransform = &transform();
  animator = GetComponent<Animator>();
  ownRigidbody = GetComponent<Rigidbody>();
  ManageCrown(false);
  canMove = isMoving = isHidden = hidingObjectIsClose = false;
  isCurrentlyInvincible = isCurrentlyInvisible = false;
  isStartingToStop = isStopping = false;
  hasLost = hasWon = gameIsOver = counterIsCheckingPlayers = false;
  hidingObjectTransform = nullptr;
  currentMoveSpeed = speedMultiplier = 0;
  // Lets the first ActivateCharacter through its guard, which otherwise asks for a knocked-out
  // racer.
  firstInit = isGrounded = true;
}

void Character::Start() {
  playerCohort = Publisher::Get().playerCohort();
  eventManager = EventManager::Instance();
  pool = Pool::Instance();
  startingZPoint = position().z;
  // Gives the first moving test a real position to measure from instead of the field's initial
  // value.
  lastPosition = position();
  if (eventManager) {
    eventManager->AddListener(this, &Character::OnGameStarting);
    eventManager->AddListener(this, &Character::OnGameEnding);
    eventManager->AddListener(this, &Character::OnCounterTurning);
  }
  if (nameText)
    if (auto* follower = nameText->GetComponent<FollowTarget>()) follower->SetTarget(ownTransform);
  for (auto& collider : swipeColliders)
    if (collider) collider->SetActive(true);
  if (playerCohort == "hiding") {
    StartRoutine(CoverCheck());
    // The id has to be set before Start runs, since it decides here whether the racer will
    // sidestep cover; racer 0 does not.
    if (playerId != 0) StartRoutine(CloseCoverCheck());
  }
}

// ---- per frame ----

void Character::Update() {
  JumpingAndLandingTest();
  if (isPushed) {
    currentSpeedBoostTime += Time::deltaTime();
    if (currentSpeedBoostTime >= speedBoostTime) StopBeingPushed();
  }
  SetAnimatorBool("Grounded", isGrounded);
}

// A push overrides the wish to stand. isStartingToStop is a one-shot signal: it is raised on the
// first standing frame only, and MovementUpdate consumes it to send the stop animation once.
bool Character::ControllerStep(bool wantsToRun) {
  if (!canMove) return false;
  bool running = wantsToRun || isPushed;
  if (running) {
    isStopping = isStartingToStop = false;
  } else if (!isStopping) {
    isStopping = isStartingToStop = true;
  }
  if (isJumping || isFlying) {
    // Standing in mid-air changes only the animation and the multiplier; JumpUpdate still carries
    // the racer to its destination. Once the multiplier is 0 this block is not entered again
    // during the same flight.
    if (isStopping && speedMultiplier > 0) {
      speedMultiplier = 0;
      isStartingToStop = false;
      SetAnimatorFloat("MoveSpeed", 0);
    }
    JumpUpdate();
    return false;
  }
  speedMultiplier = running ? 1.f : 0.f;
  MovementUpdate();
  return true;
}

void Character::MovementUpdate() {
  Vector3 forward = ownTransform->forward();
  Vector3 target{forward.x, 0, forward.z};
  // Bends the heading away from the cover's side of x = 0. With forward (0, 0, 1) and cover at
  // negative x, the target (0.28, 0, 1) is rescaled to about (0.27, 0, 0.96), so the sidestep adds
  // no speed.
  if (hidingObjectIsClose) {
    bool coverOnTheRight = hidingObjectTransform && hidingObjectTransform->position().x > 0;
    target.x += coverOnTheRight ? -kSidestep : kSidestep;
  }
  target = target.normalized() * forward.magnitude();
  if (target == Vector3::zero()) return;

  if (!isStopping) {
    StopIfPlaying(stopSmoke);
    SetAnimatorFloat("Stop", 1);
  } else if (isStartingToStop) {
    isStartingToStop = false;
    SetAnimatorFloat("Stop", 0);
  }
  float dt = Time::deltaTime();
  // There is no gradual acceleration: with the default values this is 5 while running, 7 during a
  // push and 0 while standing.
  currentMoveSpeed = BoostedRunSpeed();
  // Turns by a fraction of the remaining angle: at 60 frames per second and an interpolation of
  // 10, about a sixth per frame.
  currentDirection = Vector3::Slerp(currentDirection, target, dt * interpolation);
  SetPosition(position() + currentDirection * currentMoveSpeed * dt);
  // Goes above 1 during a push, 7 / 5 = 1.4 with the defaults. A standing racer keeps the last
  // value sent, and the "Stop" value marks the difference.
  if (!isStopping) SetAnimatorFloat("MoveSpeed", RunCycleSpeed());
}

void Character::JumpUpdate() {
  if (!isJumping) return;
  currentJumpDuration += Time::deltaTime();
  Vector3 forward = ownTransform->forward();
  if (Vector3{forward.x, 0, forward.z} != Vector3::zero()) {
    // Forward progress depends on time, not on speed. A launch from z 20 over 8 units in 0.8
    // seconds is at z 24 after 0.4 seconds. A zero duration counts as complete and avoids the
    // division.
    float t = jumpDuration > 0 ? currentJumpDuration / jumpDuration : 1.f;
    Vector3 p = position();
    p.z = Mathf::Lerp(jumpStartZ, jumpDestinationZ, t);
    SetPosition(p);
  }
  // The launch can end while the racer is still high. isFlying then keeps ControllerStep off the
  // ground step, and z holds until the landing test clears it.
  if (currentJumpDuration >= jumpDuration) isJumping = false;
}

void Character::JumpingAndLandingTest() {
  float y = position().y;
  // Landing needs an earlier take-off, so a launch that has not yet reached the flying height is
  // not taken for a landing. One that never reaches it ends with neither trigger sent.
  if (isFlying && y < kFlyingHeight) {
    isGrounded = true;
    isFlying = false;
    SetAnimatorTrigger("Land");
    SpawnPooled("SmokePuff", position(), true, true);
  }
  if (isJumping && !isFlying && y >= kFlyingHeight) {
    if (isStopping) SetAnimatorFloat("Stop", 1);
    SetAnimatorTrigger("Jump");
    isFlying = true;
    isGrounded = false;
  }
}

void Character::JumperJump(float distance) {
  // The velocity reset makes a launch independent of any fall or rise already under way. The force
  // supplies only the height; JumpUpdate writes the forward travel.
  AddForce(Vector3::up() * kLaunchAcceleration, true);
  isJumping = true;
  jumpStartZ = position().z;
  jumpDestinationZ = jumpStartZ + distance;
  currentJumpDuration = 0;
}

// ---- pushes ----

void Character::BePushed() {
  if (hasLost || hasWon) return;
  isPushed = true;
  speedMultiplier = 1;
  // A new push restarts the boost rather than adding to what is left of it.
  currentSpeedBoostTime = 0;
  PlayEffect(pushedTrail);
}

void Character::StopBeingPushed() {
  isPushed = false;
  StopIfPlaying(pushedTrail);
}

void Character::OnTriggerEnter(Collider& other) {
  // Racers that are waiting, knocked out or finished neither finish nor take part in pushes.
  if (!canMove) return;
  GameObject& otherObject = other.gameObject();
  if (!hasWon && !hasLost && otherObject.CompareTag("End")) {
    Won();
    return;
  }
  if (!otherObject.CompareTag("PlayerBody") || hasLost || hasWon) return;
  if (&otherObject == &gameObject()) return;
  Transform* otherParent = other.transform().parent();
  Character* owner = otherParent ? otherParent->gameObject().GetComponent<Character>() : nullptr;
  // A racer's own push colliders never act on itself.
  if (owner == this) return;

  // The two pushes act on opposite sides: a side push knocks out the racer running this code,
  // while a back push speeds up the owner of the collider it touched. Racer 0 is exempt from side
  // knock-outs here.
  if (otherObject.layer() == kSidePushLayer) {
    if (playerId == 0 || !owner || owner->HasLost() || owner->HasWon()) return;
    SpawnPooled("PlayerHit", position(), false, false);
    Vector3 direction =
        other.transform().position().x <= position().x ? Vector3::right() : Vector3::left();
    // The order matters: PreventMoving lifts the freeze on x that would block a sideways throw,
    // and OnDying sets hasLost, after which AddForce does nothing.
    PreventMoving();
    AddForce(direction * kSidePushAcceleration, true);
    OnDying();
    Queue(SidePlayerPushEvent(playerId));
  } else if (otherObject.layer() == kBackPushLayer && owner) {
    owner->BePushed();
    Queue(BackPlayerPushEvent(owner->GetPlayerId()));
  }
}

// ---- knock-out contract ----

bool Character::IsMoving() const {
  if (isCurrentlyInvisible || hasWon) return false;
  // In the "hiding" group, a racer behind cover counts as still even while it runs.
  if (playerCohort == "hiding") return isMoving && !isHidden;
  return isMoving;
}

void Character::PreventMoving() {
  if (isCurrentlyInvincible || hasLost) return;
  canMove = false;
  // Releases the body so that knock-backs can shift and turn it; ActivateCharacter puts the racing
  // constraints back.
  if (ownRigidbody) ownRigidbody->SetConstraints(0);
}

void Character::AddForce(Vector3 forceToAdd, bool shouldResetVelocity) {
  if (hasLost || !ownRigidbody) return;
  if (shouldResetVelocity) {
    ownRigidbody->SetVelocity(Vector3::zero());
    ownRigidbody->SetKinematic(true);
    ownRigidbody->SetKinematic(false);
  }
  ownRigidbody->AddForce(forceToAdd, ForceMode::Acceleration);
}

void Character::OnDying() {
  Losing(true);
}

void Character::OnBeingSeen() {
  // Being seen is held off by invisibility, and both causes by the invincibility test in Losing.
  // With the defaults, a respawned racer can be struck again after 0.3 seconds but seen only after
  // 1.
  if (!isCurrentlyInvisible) Losing(false);
}

void Character::Losing(bool fromDeath) {
  // Makes a second knock-out a no-op, so one loss queues one event and starts one respawn.
  if (isCurrentlyInvincible || hasLost) return;
  isMoving = isFlying = isJumping = isPushed = hidingObjectIsClose = false;
  hidingObjectTransform = nullptr;
  hasLost = true;
  isGrounded = true;
  canMove = false;
  SetNameTagShown(false);
  if (trailRenderer) trailRenderer->SetEnabled(false);
  SetAnimatorFloat("Stop", 1);
  SetAnimatorFloat("MoveSpeed", 0);
  // Both protections begin at the knock-out and last through the one-second wait, so by default
  // they end after about 1.3 and 2 seconds.
  isCurrentlyInvincible = isCurrentlyInvisible = true;
  StopAndClear(pushedTrail);
  if (!fromDeath) PlayEffect(detectedEmote);
  gameObject().SetTag("DeadPlayer");
  // Queued before the respawn moves the racer, so the event carries the place of the knock-out.
  Queue(PlayerLostEvent(playerId, playerName, !fromDeath, position()));
  StartRoutine(RespawnSequence());
}

Routine Character::RespawnSequence() {
  co_await Seconds(1);
  // Has to clear hasLost before the invincibility timer ends, because the check for dangers still
  // touched skips a racer that is out.
  ActivateCharacter();
  StartRoutine(InvincibilityTimer());
  StartRoutine(InvisibilityTimer());
}

Routine Character::InvincibilityTimer() {
  co_await Seconds(temporaryInvincibility);
  // Must be cleared first: both the check below and Losing ignore an invincible racer.
  isCurrentlyInvincible = false;
  // A danger touched during the protection was spared only while it lasted.
  ContactDanger::MeetDangersStillTouched(*this);
}

Routine Character::InvisibilityTimer() {
  co_await Seconds(temporaryInvisibility);
  isCurrentlyInvisible = false;
}

// ---- activation, finishing, race end ----

void Character::OnGameStarting(const GameStartedEvent&) {
  // Recorded before activation, which moves the racer to this point. ChangeRespawn later alters
  // only z, so x and y stay those of the start.
  respawnPosition = position();
  ActivateCharacter();
}

void Character::ActivateCharacter() {
  // Passes on the first activation or after a knock-out; a repeated call on a running racer, or
  // one on a finisher, changes nothing.
  if (!(firstInit || hasLost) || hasWon) return;
  if (animator) animator->SetEnabled(true);
  gameObject().SetTag("Player");
  if (ownRigidbody) {
    ownRigidbody->SetVelocity(Vector3::zero());
    ownRigidbody->SetAngularVelocity(Vector3::zero());
    ownRigidbody->SetConstraints(kRacingConstraints);
  }
  SetPosition(respawnPosition);
  currentMoveSpeed = speedMultiplier = 0;
  isJumping = isPushed = hasLost = false;
  canMove = true;
  if (trailRenderer) {
    trailRenderer->Clear();  // no ribbon across the respawn jump
    trailRenderer->SetEnabled(true);
  }
  isMoving = false;
  StopAndClear(pushedTrail);
  ownTransform->SetRotation(Quaternion::identity());
  firstInit = false;
  // Back in the race with its tag: the leader's crown floats over it.
  SetNameTagShown(true);
}

void Character::Won() {
  hasWon = true;
  // Stops ControllerStep and further trigger handling, so the finish is counted once.
  canMove = false;
  SetAnimatorFloat("Stop", 1);
  currentMoveSpeed = 0;
  SetAnimatorFloat("MoveSpeed", 0);
  PlayAnimatorState(Random::Range(0, 2) == 0 ? "Win" : "Dance");
  StopAndClear(pushedTrail);
  Queue(PlayerHasWonEvent(playerId));
}

void Character::OnGameEnding(const GameFinishedEvent&) {
  // Leaves canMove alone; taking control away from racers still on the course is the job of
  // StandStillForGood.
  gameIsOver = true;
  SetAnimatorFloat("Stop", 1);
}

void Character::OnCounterTurning(const CounterIsTurningEvent& e) {
  counterIsCheckingPlayers = e.isTurningTowardPlayers;
}

void Character::StandStillForGood() {
  // Keeps a finisher's win animation from being overwritten.
  if (hasWon) return;
  canMove = false;
  isMoving = isStopping = isStartingToStop = false;
  currentMoveSpeed = speedMultiplier = 0;
  SetAnimatorFloat("Stop", 1);
  SetAnimatorFloat("MoveSpeed", 0);
}

void Character::DeactivateCharacter() {
  SetNameTagShown(false);
  gameObject().SetActive(false);
  // Keeps race events from reaching a removed racer. OnDestroy calls this again, which the
  // HasListener checks allow for.
  RemoveBaseListeners();
}

void Character::OnDestroy() {
  RemoveBaseListeners();
}

void Character::RemoveBaseListeners() {
  // Stays null if Start never ran, in which case nothing was registered.
  if (!eventManager) return;
  if (eventManager->HasListener(this, &Character::OnGameStarting))
    eventManager->RemoveListener(this, &Character::OnGameStarting);
  if (eventManager->HasListener(this, &Character::OnGameEnding))
    eventManager->RemoveListener(this, &Character::OnGameEnding);
  if (eventManager->HasListener(this, &Character::OnCounterTurning))
    eventManager->RemoveListener(this, &Character::OnCounterTurning);
}

// ---- cover, "hiding" group ----

Routine Character::CoverCheck() {
  while (!hasWon) {
    // Refreshed every half second, so the answer IsMoving relies on can be that old.
    isHidden = Physics::Raycast(position(), ownTransform->forward(), kCoverReach,
                                LayerMask::GetMask(kCoverLayer));
    co_await Seconds(kCoverCheckPeriod);
  }
}

Routine Character::CloseCoverCheck() {
  while (!hasWon) {
    RaycastHit hit;
    hidingObjectIsClose = Physics::Raycast(position(), ownTransform->forward(), hit,
                                           kCloseCoverReach, LayerMask::GetMask(kCoverLayer));
    // Updated together with the flag, so a ray that misses also drops the previous cover.
    hidingObjectTransform =
        hidingObjectIsClose && hit.collider ? &hit.collider->transform() : nullptr;
    co_await Seconds(kCoverCheckPeriod);
  }
}

// ---- name tag, crown, distance ----

void Character::SetPlayerName(const std::string& newName) {
  playerName = newName;
  if (!nameText) return;
  if (auto* text = nameText->GetComponentInChildren<Text>(true)) text->SetText(newName);
}

float Character::GetDistanceRun() const {
  // Measured along z alone, so sidesteps add nothing; 10 units from the start give 32.81 feet.
  return std::abs(position().z - startingZPoint) * kFeetPerUnit;
}

void Character::ManageCrown(bool shouldBeActivated) {
  if (crown) crown->SetActive(shouldBeActivated);
}

void Character::SetNameTagShown(bool shown) {
  if (nameText) nameText->SetActive(shown);
}

// ---- helpers ----

Vector3 Character::position() const {
  return transform().position();
}

void Character::SetPosition(Vector3 p) {
  transform().SetPosition(p);
}

void Character::SpawnPooled(const char* kind, Vector3 where, bool keepOwnY, bool playEffect) {
  if (!pool) return;
  GameObject* object = pool->GetPooledObject(kind);
  if (!object) return;
  // Landing is detected anywhere below 0.6, so the racer may still be above the ground; the smoke
  // keeps its own height instead.
  if (keepOwnY) where.y = object->transform().position().y;
  object->transform().SetPosition(where);
  object->SetActive(true);
  if (playEffect)
    if (auto* effect = object->GetComponent<ParticleSystem>()) effect->Play();
}

void Character::SetAnimatorFloat(const char* name, float value) {
  if (animator) animator->SetFloat(name, value);
}
void Character::SetAnimatorBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}
void Character::SetAnimatorTrigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}
void Character::PlayAnimatorState(const char* state) {
  if (animator) animator->Play(state, 0, 0.f);
}

bool Character::IsPlaying(const Ref<ParticleSystem>& effect) {
  return effect && effect->isPlaying();
}
void Character::StopIfPlaying(const Ref<ParticleSystem>& effect) {
  if (IsPlaying(effect)) effect->Stop();
}
void Character::StopAndClear(const Ref<ParticleSystem>& effect) {
  // An effect that is not playing is left untouched, including particles still fading out.
  if (!IsPlaying(effect)) return;
  effect->Stop();
  effect->Clear();
}
void Character::PlayEffect(const Ref<ParticleSystem>& effect) {
  if (effect) effect->Play();
}

}  // namespace sprint
