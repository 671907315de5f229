#pragma once
// The base of every obstacle on the course. It gives each obstacle four shared services:
// - AI awareness: AI racers that enter the obstacle's trigger are told to run out of it
//   (playerShouldRun) or to wait in front of it (playerShouldStop); on exit they are told to drop
//   it again, with the flags read at the moment of exit.
// - Camera-proximity hiding: while the camera is within distanceToDeactivate behind the obstacle
//   (along z) its renderer is off, so it does not block the view of the player's racer; the race's
//   end shows it for good, because the camera flies to the finish view.
// - Mirroring for mirrored sections: the obstacle's root (the section's direct child, whichever
//   part carries the Hazard) moves to the mirrored x and its yaw is negated, or, for an obstacle
//   that acts across the track from one side (mirrorTurnsRound), it turns to face the other way
//   (yaw 180 - b): either way a mirrored obstacle is the mirror image of the plain one and still
//   acts on the track. Its rotators turn the mirrored way too.
// - The knock-out step every obstacle follows: target ("Player" tag), guard, PreventMoving,
//   optional knock-back (AddForce with shouldResetVelocity false), then OnDying. A racer spared
//   by its respawn protection that still touches the obstacle when the protection ends meets its
//   collision step once more then (ContactDanger).
// Subclasses override the steps and run the base step first unless their class says otherwise.
#include <vector>

#include "events/GameEvents.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "racers/ContactDanger.h"

namespace sprint {

class AIController;
class Character;
class Collider;
class EventManager;
class MeshRenderer;
class Rigidbody;
struct Collision;

class Hazard : public Behaviour, public ContactDanger {
 public:
  // Which racers the knock-out step leaves alone.
  enum class Guard {
    None,     // every live racer
    State,    // not one that has lost or is invincible (respawn protection)
    Control,  // only one that is able to move
  };

  bool playerShouldRun = false;
  bool playerShouldStop = false;
  std::vector<AIController*> charactersInHazard;
  bool canBeReversed = false;
  // A mirror turns it round instead of negating its yaw: set for obstacles that act along their
  // own x axis (across the track) and look the same from the front and the back.
  bool mirrorTurnsRound = false;
  MeshRenderer* objectRenderer = nullptr;
  bool shouldBeHiddenIfCameraInFront = false;
  float distanceToDeactivate = 5;  // world units along z
  bool isHidden = false;
  Transform* mainCameraPosition = nullptr;
  Transform* ownTransform = nullptr;

  // Steps, in slot order.
  void Awake() override;                          // 1 creation
  void Start() override;                          // 2 first activation
  void Update() override;                         // 3 frame
  void OnTriggerEnter(Collider& other) override;  // 4 trigger entry
  void OnTriggerExit(Collider& other) override;   // 5 trigger exit
  void OnDestroy() override;
  // A racer whose protection ended while it still touches the obstacle: the contact's entry
  // step again (every obstacle's collision step is its knock-out). Zones warn on entry only.
  void OnStillTouching(const Collision& collision) override { OnCollisionEnter(collision); }

  // Mirrors this obstacle's own object (when canBeReversed).
  void ReverseObject();
  bool CanBeReversed() const { return canBeReversed; }
  // Mirrors the obstacle built under root (a section's direct child) when one of its Hazards may
  // be mirrored, wherever in the obstacle that Hazard sits; true when it did.
  static bool ReverseObstacle(GameObject& root);
  void OnGameEnding(const GameFinishedEvent& e);
  void Hide();
  void Unhide();

  // ---- the knock-out step ----
  // The racer of a contact's target object: its Character when the object is tagged "Player"
  // (knocked-out racers carry "DeadPlayer" and are never hit), else null.
  static Character* LiveRacer(GameObject* target);
  // The target of a collision: the hit body's object (the racer's root), else the collider's.
  static Character* HitBodyRacer(const Collision& collision);
  // The target of a collision tested on the hit collider's own object.
  static Character* HitColliderRacer(const Collision& collision);
  // Steps 2-5 for a racer found by one of the above: guard, PreventMoving (unless told not to),
  // the knock-back when it is given, OnDying. True when the guard let the racer through (the
  // racer's own respawn protection may still keep it in the race).
  static bool KnockOut(Character& racer, Guard guard, const Vector3* knockBack,
                       bool preventMoving = true);

  // Knock-back vectors. Normalising a vector of length 0.00001 or less gives zero: such a racer
  // is knocked out without a push.
  // From the obstacle's position to the contact point, flattened to y = 0.
  Vector3 RadialKnockBack(Vector3 contactPoint, float magnitude) const;
  // Along the obstacle's displacement during the last frame.
  static Vector3 MotionKnockBack(Vector3 previousPosition, Vector3 currentPosition,
                                 float magnitude);
  // A held direction, normalised or as it is, times the magnitude.
  static Vector3 FixedKnockBack(Vector3 direction, float magnitude, bool normalise);
  // A body's velocity times a factor, not normalised.
  static Vector3 VelocityKnockBack(const Rigidbody& body, float factor);

 protected:
  EventManager* Bus() const;
  // After a mirror, before the first activation: what the obstacle took from its placement when
  // it was created is taken again.
  virtual void OnReversed() {}

  // Set by obstacles whose danger switches on and off while racers stand inside (the water gun,
  // the flame wall): the entry step records every AI racer that comes in, also while neither
  // flag is set, so that the next warning reaches the racers already inside.
  bool recordsEveryRacerInside = false;

 private:
  bool listensToGameEnd_ = false;
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
