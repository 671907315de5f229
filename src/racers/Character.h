#pragma once
// The shared behaviour of every racer in a race: running, stopping and turning, jumper launches
// and landings, pushes between racers, cover in the "hiding" group, and the life of a racer in a
// race (activation, knock-out, respawn with a short protection, finishing, race end, removal).
// The player's racer and the AI racers derive from it.
//
// Obstacles act on racers only through the knock-out contract: a collider tagged "Player", a
// guard (HasLost/IsInvincible or IsAbleToMove), then PreventMoving, optionally AddForce, then
// OnDying. AddForce must come before OnDying, because a knocked-out racer ignores forces.
//
// The racer is moved by writing its position every frame; its rigid body only carries gravity,
// knock-backs and launches.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Collider;
class ParticleSystem;
class Pool;
class Rigidbody;
class TrailRenderer;

class Character : public Behaviour {
 public:
  // Physics layers and tags of the racers' protocol with obstacles and each other.
  static constexpr int kSidePushLayer = 16;
  static constexpr int kBackPushLayer = 15;
  static constexpr int kCoverLayer = 17;
  // Freeze position x and rotation about x, y and z while the racer is under control.
  static constexpr int kRacingConstraints = 114;
  // Height from which a launched racer counts as airborne.
  static constexpr float kFlyingHeight = 0.6f;
  static constexpr float kMovedThreshold = 0.01f;

  int playerId = -2;
  std::string playerName = "Player";
  float maxMoveSpeed = 5;
  float currentMoveSpeed = 0;
  float speedMultiplier = 0;  // 1 while the controller wants to run, 0 while it stands
  Vector3 currentDirection;
  float interpolation = 10;  // how fast an AI racer's heading turns
  bool canMove = false;
  bool isMoving = false;
  bool isStopping = false;
  bool isStartingToStop = false;
  bool isPushed = false;
  float pushedExtraSpeed = 2;  // added to the run while a push carries the racer
  float speedBoostTime = 1.25f;
  float currentSpeedBoostTime = 0;
  bool isJumping = false;
  bool isFlying = false;
  bool isGrounded = true;
  float jumpStartZ = 0;
  float jumpDestinationZ = 0;
  float jumpDuration = 0.8f;  // the template sets it
  float currentJumpDuration = 0;
  float startingZPoint = 0;
  Vector3 lastPosition;
  Vector3 respawnPosition;
  float temporaryInvincibility = 0.3f;
  bool isCurrentlyInvincible = false;
  float temporaryInvisibility = 1;
  bool isCurrentlyInvisible = false;
  bool hasLost = false;
  bool hasWon = false;
  bool gameIsOver = false;
  bool firstInit = true;
  bool counterIsCheckingPlayers = false;
  std::string playerCohort;
  bool isHidden = false;
  bool hidingObjectIsClose = false;
  Ref<Transform> hidingObjectTransform;

  // Set by the template and by spawning.
  Ref<GameObject> nameText;
  Ref<GameObject> crown;
  Ref<TrailRenderer> trailRenderer;
  Ref<ParticleSystem> stopSmoke;
  Ref<ParticleSystem> detectedEmote;
  Ref<ParticleSystem> pushedTrail;
  std::vector<Ref<GameObject>> swipeColliders;

  // Looked up when created / taken at first activation.
  Animator* animator = nullptr;
  Rigidbody* ownRigidbody = nullptr;
  Transform* ownTransform = nullptr;
  Ref<EventManager> eventManager;
  Ref<Pool> pool;

  // Overridable operations, in slot order.
  void Awake() override;                                          // 1 creation
  void Start() override;                                          // 2 first activation
  void Update() override;                                         // 3 frame
  virtual void MovementUpdate();                                  // 4
  virtual void JumpUpdate();                                      // 5
  virtual void BePushed();                                        // 6
  virtual void StopBeingPushed();                                 // 7
  virtual void OnGameStarting(const GameStartedEvent& e);         // 8
  virtual void OnGameEnding(const GameFinishedEvent& e);          // 9
  virtual void OnCounterTurning(const CounterIsTurningEvent& e);  // 10
  void OnTriggerEnter(Collider& other) override;                  // 11 trigger entry
  virtual void Won();                                             // 12
  virtual void OnBeingSeen();                                     // 13
  virtual void OnDying();                                         // 14
  virtual void Losing(bool fromDeath);                            // 15
  virtual void ActivateCharacter();                               // 16
  virtual void JumperJump(float distance);                        // 17

  void OnDestroy() override;

  // Operations for spawning, obstacles, checkpoints, the watcher and the race controller.
  void SetPlayerId(int id) { playerId = id; }
  int GetPlayerId() const { return playerId; }
  void SetPlayerName(const std::string& newName);
  const std::string& GetPlayerName() const { return playerName; }
  // Feet run since the first activation; ranks the racers.
  float GetDistanceRun() const;
  void ManageCrown(bool shouldBeActivated);
  bool IsAbleToMove() const { return canMove; }
  bool HasLost() const { return hasLost; }
  bool HasWon() const { return hasWon; }
  bool IsInvincible() const { return isCurrentlyInvincible; }
  bool IsJumping() const { return isJumping; }
  // The watcher's test.
  bool IsMoving() const;
  void PreventMoving();
  void AddForce(Vector3 forceToAdd, bool shouldResetVelocity);
  void ChangeRespawn(float newZ) { respawnPosition.z = newZ; }
  void DeactivateCharacter();
  // The race is over for a racer still on the course: it stops where it is and stays.
  void StandStillForGood();

 protected:
  // The run/stand step shared by both controllers; true when the ground movement step ran
  // (false while launched or airborne, or when the racer cannot move).
  bool ControllerStep(bool wantsToRun);
  Vector3 position() const;
  void SetPosition(Vector3 p);
  // The speed the movement step applies: full speed, plus a bonus during a back-push boost.
  float BoostedRunSpeed() const {
    return speedMultiplier * (maxMoveSpeed + (isPushed ? pushedExtraSpeed : 0.f));
  }
  // The controllers' moving test: more than 0.01 units since the end of the last frame.
  bool MovedSinceLastFrame() const {
    return Vector3::Distance(position(), lastPosition) > kMovedThreshold;
  }
  template <class T>
  void Queue(T record) {
    if (eventManager) eventManager->QueueEvent(std::move(record));
  }

  // "MoveSpeed": the speed relative to the racer's full speed (0 for a racer that cannot run).
  float RunCycleSpeed() const { return maxMoveSpeed > 0 ? currentMoveSpeed / maxMoveSpeed : 0.f; }
  void SetAnimatorFloat(const char* name, float value);
  void SetAnimatorBool(const char* name, bool value);
  void SetAnimatorTrigger(const char* name);
  void PlayAnimatorState(const char* state);
  void SetNameTagShown(bool shown);
  static void StopAndClear(const Ref<ParticleSystem>& effect);
  static void StopIfPlaying(const Ref<ParticleSystem>& effect);
  static void PlayEffect(const Ref<ParticleSystem>& effect);
  static bool IsPlaying(const Ref<ParticleSystem>& effect);

 private:
  void JumpingAndLandingTest();
  void SpawnPooled(const char* kind, Vector3 where, bool keepOwnY, bool playEffect);
  void RemoveBaseListeners();
  Routine RespawnSequence();
  Routine InvincibilityTimer();
  Routine InvisibilityTimer();
  Routine CoverCheck();
  Routine CloseCoverCheck();
};

}  // namespace sprint
