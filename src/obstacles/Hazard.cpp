/*
 * Holds what the obstacles share: hiding near the camera, warning AI racers in the trigger zone,
 * mirroring, and the knock-out step. A hit passes from a racer lookup through a push helper to
 * KnockOut, whose guard decides whether it counts. Subclasses overriding Start or Update have to
 * call the base versions to keep the hiding, and those that raise or drop a warning flag
 * themselves must also tell the racers already recorded.
 */
#include "obstacles/Hazard.h"

#include <algorithm>

#include "obstacles/Rotators.h"
#include "platform/events/EventManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/Character.h"

namespace sprint {

void Hazard::Awake() {
  ownTransform = &transform();
}

void Hazard::Start() {
  // Obstacles that do not hide need neither the camera nor the game-end event, so they never
  // subscribe.
  if (!shouldBeHiddenIfCameraInFront) return;
  if (Camera* camera = Camera::main()) mainCameraPosition = &camera->transform();
  if (EventManager* bus = Bus()) {
    bus->AddListener(this, &Hazard::OnGameEnding);
    listensToGameEnd_ = true;
  }
}

void Hazard::Update() {
  if (!shouldBeHiddenIfCameraInFront || !mainCameraPosition || !ownTransform) return;
  // Measured along z only: with distanceToDeactivate 2, an obstacle at z 10 hides once the camera
  // reaches z 8.
  float d = ownTransform->position().z - mainCameraPosition->position().z;
  if (!isHidden && d <= distanceToDeactivate)
    Hide();
  else if (isHidden && d > distanceToDeactivate)
    Unhide();
}

void Hazard::OnTriggerEnter(Collider& other) {
  const bool warning = playerShouldRun || playerShouldStop;
  if (!warning && !recordsEveryRacerInside) return;
  if (!other.gameObject().CompareTag("Player")) return;
  auto* ai = other.gameObject().GetComponent<AIController>();
  if (!ai) return;
  // Recorded even when no warning stands, if the obstacle asks for it, so that a later warning can
  // reach racers already inside.
  charactersInHazard.push_back(ai);
  if (!warning) return;
  if (playerShouldRun) ai->AddHazardToRunFrom(this);
  if (playerShouldStop) ai->AddHazardToStopFrom(this);
}

void Hazard::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  auto* ai = other.gameObject().GetComponent<AIController>();
  if (!ai) return;
  auto it = std::find(charactersInHazard.begin(), charactersInHazard.end(), ai);
  // The racer may be absent from the list, having entered while nothing was being recorded.
  if (it != charactersInHazard.end()) charactersInHazard.erase(it);
  if (playerShouldRun) ai->RevoveHazardToRunFrom(this);
  if (playerShouldStop) ai->RevoveHazardToStopFrom(this);
}

void Hazard::OnDestroy() {
  if (listensToGameEnd_ && eventManager_ && eventManager_->HasListener(this, &Hazard::OnGameEnding))
    eventManager_->RemoveListener(this, &Hazard::OnGameEnding);
  listensToGameEnd_ = false;
}

void Hazard::ReverseObject() {
  if (canBeReversed) ReverseObstacle(gameObject());
}

// Mirrors the whole obstacle across x = 0. With no reversible hazard below the root it returns
// false and has changed nothing.
bool Hazard::ReverseObstacle(GameObject& root) {
  std::vector<Hazard*> reversible;
  for (Hazard* hazard : root.GetComponentsInChildren<Hazard>(true))
    if (hazard->canBeReversed) reversible.push_back(hazard);
  if (reversible.empty()) return false;
  // One hazard asking for it turns the entire root.
  const bool turnsRound = std::any_of(reversible.begin(), reversible.end(),
                                      [](const Hazard* h) { return h->mirrorTurnsRound; });
  Transform& t = root.transform();
  Vector3 p = t.position();
  t.SetPosition({-p.x, p.y, p.z});
  Vector3 e = t.eulerAngles();
  // A yaw of 30 becomes 150 when turned round, otherwise -30.
  t.SetEulerAngles({e.x, turnsRound ? 180 - e.y : -e.y, e.z});
  // The mirror image of a turn about the up axis goes the other way; one about the forward axis
  // too, unless the obstacle was turned round (which already reverses it).
  for (HeliceRotate* blades : root.GetComponentsInChildren<HeliceRotate>(true))
    blades->rotateSpeed = -blades->rotateSpeed;
  for (AutoRotate* turn : root.GetComponentsInChildren<AutoRotate>(true))
    if (!turn->isForward || !turnsRound) turn->rotateSpeed = -turn->rotateSpeed;
  // Comes last, so that hazards deriving values from their placement read the mirrored one.
  for (Hazard* hazard : reversible) hazard->OnReversed();
  return true;
}

void Hazard::OnGameEnding(const GameFinishedEvent&) {
  if (!shouldBeHiddenIfCameraInFront) return;
  // Keeps Update from hiding the obstacle again after it is shown.
  shouldBeHiddenIfCameraInFront = false;
  Unhide();
}

// Only the renderer goes off; colliders are left as they are, so a hidden obstacle can still touch
// racers.
void Hazard::Hide() {
  if (objectRenderer) objectRenderer->SetEnabled(false);
  isHidden = true;
}

void Hazard::Unhide() {
  if (objectRenderer) objectRenderer->SetEnabled(true);
  isHidden = false;
}

EventManager* Hazard::Bus() const {
  // Looked up on first use and kept; OnDestroy uses the kept reference, so teardown does not ask
  // for an instance.
  if (!eventManager_) const_cast<Hazard*>(this)->eventManager_ = EventManager::Instance();
  return eventManager_.get();
}

// ---- knock-out step ----

Character* Hazard::LiveRacer(GameObject* target) {
  // Checks the tag and the component only; whether the racer has lost or is invincible is left to
  // KnockOut's guard.
  if (!target || !target->CompareTag("Player")) return nullptr;
  return target->GetComponent<Character>();
}

Character* Hazard::HitBodyRacer(const Collision& collision) {
  // When a body was hit, its object alone decides, with no second try on the collider's object.
  if (collision.rigidbody) return LiveRacer(&collision.rigidbody->gameObject());
  return HitColliderRacer(collision);
}

Character* Hazard::HitColliderRacer(const Collision& collision) {
  return collision.collider ? LiveRacer(&collision.collider->gameObject()) : nullptr;
}

bool Hazard::KnockOut(Character& racer, Guard guard, const Vector3* knockBack, bool preventMoving) {
  // Both refusals stand before the first effect, so a racer that is spared is neither stopped nor
  // pushed. Guard::None skips them and leaves the decision to OnDying.
  if (guard == Guard::State && (racer.HasLost() || racer.IsInvincible())) return false;
  if (guard == Guard::Control && !racer.IsAbleToMove()) return false;
  if (preventMoving) racer.PreventMoving();
  if (knockBack) racer.AddForce(*knockBack, false);
  racer.OnDying();
  return true;
}

Vector3 Hazard::RadialKnockBack(Vector3 contactPoint, float magnitude) const {
  Vector3 d = contactPoint - transform().position();
  // Dropping the height first keeps the full magnitude on the ground: an offset of (3, 5, 4)
  // becomes (0.6, 0, 0.8), and at 350 the push is (210, 0, 280).
  d.y = 0;
  return Vector3::Normalize(d) * magnitude;
}

Vector3 Hazard::MotionKnockBack(Vector3 previousPosition, Vector3 currentPosition,
                                float magnitude) {
  // Only the direction of the step counts, not its length, and unlike the radial push it keeps any
  // vertical part.
  return Vector3::Normalize(currentPosition - previousPosition) * magnitude;
}

Vector3 Hazard::FixedKnockBack(Vector3 direction, float magnitude, bool normalise) {
  // Without normalising, the direction's length scales the push: (2, 0, 0) at 250 gives 500
  // instead of 250.
  return (normalise ? Vector3::Normalize(direction) : direction) * magnitude;
}

Vector3 Hazard::VelocityKnockBack(const Rigidbody& body, float factor) {
  return body.velocity() * factor;
}

}  // namespace sprint
