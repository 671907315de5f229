/*
 * Turns the racer's physical contacts into a single remembered cause and supplies the words for
 * it. Both contact callbacks feed Touched, which sorts the collider into the void, a named
 * obstacle or an unnamed one and decides whether it replaces what is stored. Take hands the stored
 * cause over and clears it, so each knock-out starts from nothing.
 */
#include "content/game/KnockoutCause.h"

#include "language/LanguageScript.h"
#include "language/TextIds.h"
#include "obstacles/Bomb.h"
#include "obstacles/BombBlast.h"
#include "obstacles/Canon.h"
#include "obstacles/CanonBall.h"
#include "obstacles/ContactHazards.h"
#include "obstacles/Dice.h"
#include "obstacles/FallingRock.h"
#include "obstacles/FlameWall.h"
#include "obstacles/GiantBeachBall.h"
#include "obstacles/Hammer.h"
#include "obstacles/MotionHazards.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/VoidChecker.h"
#include "obstacles/ZoneHazards.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/GameObject.h"

namespace sprint {

namespace {

// The table is indexed by the enum's own values, and Count itself is the index of the headline, so
// it needs one entry more than there are causes. A cause added without its word stops the build
// here.
static_assert(kKnockoutWordIds.size() == static_cast<size_t>(KnockoutCause::Count) + 1,
              "a word per cause, then the banner's line");

std::string Word(size_t index) {
  return LanguageScript::Text(kKnockoutWordIds[index]);
}

template <class... T>
bool IsOneOf(const Hazard& hazard) {
  // The fold is true as soon as one cast succeeds; a class derived from a listed type matches too.
  return (... || (dynamic_cast<const T*>(&hazard) != nullptr));
}

}  // namespace

// The first match wins. As derived classes also match, a new type that derives from one listed
// here must be tested above its base to get a cause of its own.
KnockoutCause CauseOf(const Hazard& h) {
  using C = KnockoutCause;
  if (IsOneOf<Hammer>(h)) return C::Hammer;
  if (IsOneOf<FallingRock>(h)) return C::FallingRock;
  if (IsOneOf<FlameWall>(h)) return C::Fire;
  if (IsOneOf<Bomb, BombBlast>(h)) return C::Bomb;
  if (IsOneOf<Canon, CanonBall>(h)) return C::Cannonball;
  if (IsOneOf<RollingTrunk>(h)) return C::Trunk;
  if (IsOneOf<Dice>(h)) return C::Dice;
  if (IsOneOf<GiantBeachBall>(h)) return C::BeachBall;
  if (IsOneOf<WreckingBall>(h)) return C::WreckingBall;
  if (IsOneOf<BoxingGlove>(h)) return C::BoxingGlove;
  if (IsOneOf<Helice, SeaGate, RotatingSphere>(h)) return C::Spinner;
  if (IsOneOf<PipeCube, MovingCube, WalkingCube>(h)) return C::Block;
  if (IsOneOf<FlyingPyramide>(h)) return C::Pyramid;
  if (IsOneOf<SprayHazard>(h)) return C::Water;
  if (IsOneOf<WindyZone>(h)) return C::Wind;
  return C::Obstacle;
}

std::string KnockoutCauseWord(KnockoutCause cause) {
  return Word(static_cast<size_t>(cause));
}

std::string KnockedOutWord() {
  return Word(static_cast<size_t>(KnockoutCause::Count));
}

void KnockoutCauseRecorder::OnCollisionEnter(const Collision& collision) {
  Touched(collision.collider);
}

void KnockoutCauseRecorder::OnTriggerEnter(Collider& other) {
  Touched(&other);
}

void KnockoutCauseRecorder::Touched(Collider* collider) {
  if (!collider) return;
  // The void is tested before the hazards and always overwrites: a racer hit by a hammer that then
  // drops off the course is recorded as Fall.
  if (collider->GetComponentInParent<VoidChecker>()) {
    hasCause = true;
    cause = KnockoutCause::Fall;
    return;
  }
  const Hazard* hazard = collider->GetComponentInParent<Hazard>();
  if (!hazard) return;
  KnockoutCause touched = CauseOf(*hazard);
  // A launch pad or a push zone is no cause by itself: what comes after it is (the fall).
  if (touched == KnockoutCause::Obstacle && hasCause) return;
  // The latest named obstacle wins. Hammer, then an unnamed pad, stays Hammer; hammer, then dice,
  // becomes Dice.
  hasCause = true;
  cause = touched;
}

KnockoutCause KnockoutCauseRecorder::Take() {
  // With no contact since the last call the answer is the general Obstacle.
  KnockoutCause taken = hasCause ? cause : KnockoutCause::Obstacle;
  hasCause = false;
  cause = KnockoutCause::Obstacle;
  return taken;
}

}  // namespace sprint
