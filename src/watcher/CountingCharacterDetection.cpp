// The watcher's detection: who stands in its field of vision, the per-frame catch of those that
// move while it looks, the look at the leader and then the runner-up, and the light narrowing
// that shrinks the field to a thin strip along the line of the look.
#include <algorithm>

#include "language/LanguageScript.h"
#include "platform/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

Character* CountingCharacter::RacerOf(Collider& other) const {
  if (!other.CompareTag("Player")) return nullptr;
  if (Character* racer = other.GetComponent<Character>()) return racer;
  return other.GetComponentInParent<Character>();
}

void CountingCharacter::OnTriggerEnter(Collider& other) {
  Character* racer = RacerOf(other);
  if (!racer) return;
  if (std::find(currentlySeenCharacters.begin(), currentlySeenCharacters.end(), racer) ==
      currentlySeenCharacters.end())
    currentlySeenCharacters.push_back(racer);
}

void CountingCharacter::OnTriggerExit(Collider& other) {
  Character* racer = RacerOf(other);
  if (!racer) return;
  std::erase(currentlySeenCharacters, racer);
}

void CountingCharacter::Update() {
  // Walks the list in entry order; a caught racer leaves it and the next one takes its place.
  for (size_t i = 0; i < currentlySeenCharacters.size();) {
    Character* racer = currentlySeenCharacters[i];
    if (canMove && isCheckingPlayers && racer->IsMoving()) {
      racer->OnBeingSeen();
      // The bubble is the player's: it speaks of the player's catch only (an AI racer's shows
      // over its head).
      if (racer->GetPlayerId() == 0) SetBubbleText(LanguageScript::get_string(kYouMoveText));
      currentlySeenCharacters.erase(currentlySeenCharacters.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

Routine CountingCharacter::LookAtPlayers() {
  if (!canMove) co_return;
  isCheckingPlayers = true;
  StartRoutine(NarrowLight());
  Ref<Character> first = gameManager ? gameManager->GetCurrentlyFirstPlayer() : nullptr;
  Ref<Character> target = first;
  while (target) {
    currentTimeSpentOnPlayer = 0;
    while (canMove && currentTimeSpentOnPlayer <= timeSpentOnEachPlayer && target &&
           !target->HasWon()) {
      Vector3 aim = Vector3::Normalize(target->transform().position() - transform().position());
      aim.y = 0;
      currentTimeSpentOnPlayer += Time::deltaTime();
      bool snap = timeSpentOnEachPlayer - currentTimeSpentOnPlayer < 0.25f;
      if (aim.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::Slerp(transform().rotation(),
                                                  Quaternion::LookRotation(aim),
                                                  snap ? 1.f : 5 * Time::deltaTime()));
      co_await EndOfFrame();
    }
    if (target.get() == first.get() && gameManager) {
      target = gameManager->GetCurrentSecondPlayer();
      if (target && target.get() == first.get()) target = gameManager->GetCurrentlyFirstPlayer();
    } else {
      target = nullptr;
    }
  }
  Queue(CounterIsTurningEvent(false));
  isCheckingPlayers = false;
  StartRoutine(TurnToWall(true));
}

Routine CountingCharacter::NarrowLight() {
  float width = FieldWidth();
  while (canMove && (xScaleToApply > 0.4f || width > 0.1f)) {
    xScaleToApply = Mathf::Clamp(xScaleToApply - 1.5f, 0.4f, 65.f);
    width = Mathf::Clamp(width - 0.33f, 0.1f, 15.f);
    SetFieldWidth(width);
    co_await EndOfFrame();
  }
}

}  // namespace sprint
