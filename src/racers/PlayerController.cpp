/*
 * Turns the touch state and pointer travel into the player's running, steering and stopping, and
 * wraps the Character base with camera, haptic and coin-counter feedback. A touch event only
 * stores a flag; Update hands that flag to ControllerStep each frame, then works out the moving
 * state and queues it for listeners. lastTouchPosition is the shared steering reference:
 * MovementUpdate carries it along with the pointer, while new touches, launches and losing reset
 * it to zero.
 */
#include "racers/PlayerController.h"

#include <string>

#include "camera/CameraManager.h"
#include "camera/FollowTarget.h"
#include "events/RaceStatus.h"
#include "language/LanguageScript.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/HapticsService.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "tuning/Tunings.h"

namespace sprint {

namespace {
constexpr float kStopSmokeSpeed = 4;
constexpr float kSmokeFadeSpeed = 0.1f;
constexpr float kHapticSpeed = 5;
constexpr float kHapticInterval = 0.2f;
constexpr int kDefaultNameText = 2;  // "Player"
}  // namespace

void PlayerController::InitPlayerController(GameObject* nameTag, Text* bonusText,
                                            Animator* bonusAnimator) {
  nameText = nameTag;
  sneakyBonusText = bonusText;
  sneakyBonusAnimator = bonusAnimator;
}

void PlayerController::Start() {
  Character::Start();
  screenIsTouched = false;
  currentGoldCoinBonus = 0;
  hapticCurrentInterval = 0;
  if (sneakyBonusText) {
    // The parent is switched on and off rather than the text, so whatever sits beside the number
    // disappears with it; a text without a parent is switched itself.
    Transform* parent = sneakyBonusText->transform().parent();
    sneakyBonusTextGO = parent ? &parent->gameObject() : &sneakyBonusText->gameObject();
  }
  if (sneakyBonusTextGO) sneakyBonusTextGO->SetActive(false);
  // The default name is stored in English and shown in the player's language, as in the menu.
  std::string name = SavedKeys::Name.Get();
  if (name == SavedKeys::Name.defaultValue) name = LanguageScript::get_string(kDefaultNameText);
  SetPlayerName(name);
  cameraManager = CameraManager::Instance();
  gameManager = RaceStatus::Instance();
  if (sneakyBonusTextGO)
    if (auto* follower = sneakyBonusTextGO->GetComponent<FollowTarget>())
      follower->SetTarget(ownTransform);
  if (eventManager) eventManager->AddListener(this, &PlayerController::OnScreenTouched);
}

// Once the game is over even releases are dropped, so screenIsTouched can stay true; HapticCadence
// therefore checks gameIsOver itself.
void PlayerController::OnScreenTouched(const ScreenTouchedEvent& e) {
  if (gameIsOver) return;
  screenIsTouched = e.isTouched;
  // A new touch may land far from the last one; without this the gap would be read as a drag.
  if (e.isTouched) lastTouchPosition = Vector3::zero();
}

void PlayerController::Update() {
  Character::Update();
  // Read before ControllerStep so that the tick below fires on the frame a stop begins, not
  // throughout it.
  bool wasStopping = isStopping;
  ControllerStep(screenIsTouched);
  if (canMove && !wasStopping && isStopping && IsUsingScreenshakes()) Haptics::Light();
  UpdateMovingState();
  // Stored after UpdateMovingState, whose movement test needs the previous frame's position.
  lastPosition = position();
  if (sneakyBonusTextGO && sneakyBonusTextGO->activeSelf()) {
    currentTimeBeforeGoldTextDisappear += Time::deltaTime();
    if (currentTimeBeforeGoldTextDisappear >= timeBeforeGoldTextDisappear) HideBonusText();
  }
}

// The watcher's view of the player: holding counts at once, release stops counting at once,
// a launch never counts, and being carried (more than 0.01 a frame without holding) counts.
void PlayerController::UpdateMovingState() {
  bool moved = MovedSinceLastFrame();
  bool becomesMoving;
  bool raise;
  if (isMoving) {
    if (isPushed) {
      becomesMoving = raise = true;  // raised again on every frame of a boost
    } else {
      becomesMoving = screenIsTouched && !isJumping;
      // While moving without a boost, only the change to not moving is announced; a steady hold
      // queues nothing.
      raise = !becomesMoving;
    }
  } else {
    becomesMoving = isPushed || (!isJumping && (screenIsTouched || moved));
    raise = becomesMoving;
  }
  // The flag changes even while canMove is false; only the event is held back.
  isMoving = becomesMoving;
  if (raise && canMove) Queue(MovingPlayerEvent(isMoving, playerId));
}

// Steering adds sideways travel to the forward direction instead of turning it, so a drag costs no
// forward speed. With level unit axes, 25 pixels in one frame give a sideways part of 1, as fast
// as the run itself; 5 pixels give 0.2.
void PlayerController::MovementUpdate() {
  Vector3 heading = ownTransform->forward();
  if (!isStopping) {
    Vector3 pointer = Input::mousePosition();
    // Without a reference this frame only records the pointer, and steering starts on the next
    // one.
    if (lastTouchPosition != Vector3::zero())
      heading += ownTransform->right() * ((pointer.x - lastTouchPosition.x) / kSteeringPixels);
    lastTouchPosition = pointer;
  }
  // Measured before y is dropped and then put back, so a tilted racer keeps its full pace on the
  // flat.
  float length = heading.magnitude();
  heading.y = 0;
  heading = heading.normalized() * length;
  currentDirection = heading;

  if (heading != Vector3::zero()) {
    if (isStopping) {
      if (isStartingToStop) {
        // Cleared at once so that the animator change and the dust happen once per stop.
        isStartingToStop = false;
        SetAnimatorFloat("Stop", 0);
        // Still the previous frame's speed: a stop from full speed raises dust.
        if (currentMoveSpeed > kStopSmokeSpeed) PlayEffect(stopSmoke);
      }
      if (currentMoveSpeed <= kSmokeFadeSpeed) StopIfPlaying(stopSmoke);
    } else {
      StopIfPlaying(stopSmoke);
      SetAnimatorFloat("Stop", 1);
    }
    float dt = Time::deltaTime();
    currentMoveSpeed = BoostedRunSpeed();
    Vector3 next = position() + currentDirection * currentMoveSpeed * dt;
    // Only x is limited: dragged to 1.9, the racer is held at 1.75 and still runs forward.
    next.x = Mathf::Clamp(next.x, -kLaneHalfWidth, kLaneHalfWidth);
    SetPosition(next);
    if (!isStopping) SetAnimatorFloat("MoveSpeed", RunCycleSpeed());
  }
  if (IsUsingScreenshakes()) HapticCadence();
}

// The timer runs during any hold, even a slow one, and is not reset on release. With frames of
// 0.06 s the fourth reaches 0.24 and pulses, provided the speed is above 5.
void PlayerController::HapticCadence() {
  if (!screenIsTouched || gameIsOver) return;
  hapticCurrentInterval += Time::deltaTime();
  if (currentMoveSpeed > kHapticSpeed && hapticCurrentInterval > kHapticInterval) {
    Haptics::Light();
    hapticCurrentInterval = 0;
  }
}

// Coins add to one total until the number hides, and each restarts its two seconds. Two coins
// worth 5, a second apart, show 5 and then 10; one picked up after HideBonusText has run starts
// from zero again.
void PlayerController::AddCoinText(int value) {
  if (sneakyBonusTextGO && !sneakyBonusTextGO->activeSelf()) sneakyBonusTextGO->SetActive(true);
  currentGoldCoinBonus += value;
  if (sneakyBonusText) sneakyBonusText->SetText(std::to_string(currentGoldCoinBonus));
  if (sneakyBonusAnimator) sneakyBonusAnimator->Play("Grow", 0, 0.f);
  currentTimeBeforeGoldTextDisappear = 0;
}

void PlayerController::HideBonusText() {
  if (sneakyBonusTextGO) sneakyBonusTextGO->SetActive(false);
  currentGoldCoinBonus = 0;
}

void PlayerController::OnTriggerEnter(Collider& other) {
  Character::OnTriggerEnter(other);
  if (other.gameObject().CompareTag("Coin") && !hasLost)
    AddCoinText(Tunings::Current().coins.coinValue);
}

void PlayerController::BePushed() {
  Character::BePushed();
  // Pointer travel from before the boost must not become a sudden sideways step on the next
  // steering frame.
  if (!hasLost && !hasWon) lastTouchPosition = Vector3::zero();
}

void PlayerController::JumperJump(float distance) {
  Character::JumperJump(distance);
  lastTouchPosition = Vector3::zero();
}

void PlayerController::Losing(bool fromDeath) {
  // Tested before any side effect, so a loss that does not count neither releases the camera nor
  // clears the bonus nor vibrates.
  if (isCurrentlyInvincible || hasLost) return;
  if (cameraManager) cameraManager->StopFollowingPlayer();
  HideBonusText();
  lastTouchPosition = Vector3::zero();
  if (IsUsingScreenshakes()) Haptics::Knockout();
  Character::Losing(fromDeath);
}

void PlayerController::ActivateCharacter() {
  // Lets through only the first activation or a return after losing, and neither once the game is
  // over.
  if (!(firstInit || hasLost) || gameIsOver) return;
  if (cameraManager) cameraManager->StartFollowingPlayer();
  Character::ActivateCharacter();
}

void PlayerController::OnGameEnding(const GameFinishedEvent& e) {
  Character::OnGameEnding(e);
  // Hides the number but, unlike HideBonusText, leaves the total as it is.
  if (sneakyBonusTextGO) sneakyBonusTextGO->SetActive(false);
}

void PlayerController::Won() {
  Character::Won();
  for (auto& confetti : confettis) PlayEffect(confetti);
}

void PlayerController::OnDestroy() {
  Character::OnDestroy();
  if (eventManager && eventManager->HasListener(this, &PlayerController::OnScreenTouched))
    eventManager->RemoveListener(this, &PlayerController::OnScreenTouched);
}

// Without a race controller this is false, so the haptics that depend on it stay silent.
bool PlayerController::IsUsingScreenshakes() const {
  return gameManager && gameManager->IsUsingScreenshakes();
}

}  // namespace sprint
