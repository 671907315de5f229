/*
 * Runs the watcher's cycle as a chain in which each step starts the next as its last act:
 * GreenLight starts Count, Count starts TurnToPlayers, that starts LookAtPlayers, which ends in
 * TurnToWall(true), and that calls GreenLight again. The turns and the look share
 * currentTimeSpentOnPlayer as their timer, so they must not overlap. Clearing canMove breaks the
 * chain. The first-count event has to come before the game-start event, because GreenLight does
 * nothing until canMove is set.
 */
#include "watcher/CountingCharacter.h"

#include <algorithm>
#include <string>

#include "language/LanguageScript.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "tuning/Tunings.h"

namespace sprint {

// The body lives in this file, so another source file can queue only the record types instantiated
// below. With no event manager the record is dropped.
template <class T>
void CountingCharacter::Queue(T record) {
  if (eventManager) eventManager->QueueEvent(std::move(record));
}
// CountingCharacterDetection.cpp queues it too.
template void CountingCharacter::Queue(CounterIsTurningEvent);

void CountingCharacter::InitCountingCharacter(Transform* wall, Transform* frontBlock,
                                              const WatcherBubble& speechBubble,
                                              const std::vector<Character*>& characters) {
  wallTransform = wall;
  frontBlockTransform = frontBlock;
  bubble = speechBubble;
  // Appends, so a second call with the same racers would list them twice.
  charactersList.insert(charactersList.end(), characters.begin(), characters.end());
}

void CountingCharacter::Start() {
  if (fieldOfVision) fieldOfVision->SetEnabled(false);
  canMove = false;
  isCheckingPlayers = false;
  ownAnimator = GetComponentInChildren<Animator>();
  PlayBubble("Idle");
  ShowSpotlight(false);
  SetFacingRacers(false);
  eventManager = EventManager::Instance();
  gameManager = GameManager::Instance();
  if (eventManager) {
    eventManager->AddListener(this, &CountingCharacter::OnFirstTimeCounting);
    eventManager->AddListener(this, &CountingCharacter::OnGameStarting);
    eventManager->AddListener(this, &CountingCharacter::OnGameEnding);
  }
  if (ownAnimator) {
    ownAnimator->SetBool("Grounded", true);
    ownAnimator->SetTrigger("Land");
  }
  SetBubbleFontSize(2);
  // A cohort without an entry leaves the three times as they are.
  if (const CountingSeconds* group =
          Tunings::Current().watcher.GroupCounting(Publisher::Get().playerCohort())) {
    slowCountingTime = group->slow;
    normalCountingTime = group->normal;
    fastCountingTime = group->fast;
  }
}

CountingSpeed CountingCharacter::PaceForDraw(int draw) {
  if (draw <= 2) return CountingSpeed::Slow;
  if (draw <= 7) return CountingSpeed::Normal;
  return CountingSpeed::Fast;
}

// Of the ten possible draws three give slow, five normal and two fast.
void CountingCharacter::DrawPace() {
  currentCountingSpeed = PaceForDraw(Random::Range(0, 10));
}

float CountingCharacter::CountingTime(CountingSpeed speed) const {
  switch (speed) {
    case CountingSpeed::Slow:
      return slowCountingTime;
    case CountingSpeed::Normal:
      return normalCountingTime;
    case CountingSpeed::Fast:
      return fastCountingTime;
  }
  return normalCountingTime;
}

void CountingCharacter::OnFirstTimeCounting(const FirstStartCountingEvent&) {
  canMove = true;
  // Only turns the watcher's back; the count waits for OnGameStarting.
  StartRoutine(TurnToWall(false));
  StartRoutine(SpotlightFollower());
}

void CountingCharacter::OnGameStarting(const GameStartedEvent&) {
  GreenLight();
}

void CountingCharacter::OnGameEnding(const GameFinishedEvent&) {
  // A routine that resumes after this finds canMove false and ends.
  canMove = false;
  if (bubble.object) bubble.object->SetActive(false);
  gameObject().SetActive(false);
}

void CountingCharacter::GreenLight() {
  if (!canMove) return;
  if (bubble.image) bubble.image->color = greenLightColor;
  PlayBubble("Scream");
  SetBubbleText(LanguageScript::get_string(kGreenLightText));
  currentCountingState = CountingState::One;
  // The pace of the first number is drawn here; Count draws the later ones after each wait.
  DrawPace();
  StartRoutine(Count());
}

// States 0, 1 and 2 show "3", "2" and "1"; state 3, Sun, starts the turn instead of showing a "0".
// With the default times a count takes from about 1 + 3 x 0.75 = 3.25 seconds to 1 + 3 x 2.5 =
// 8.5.
Routine CountingCharacter::Count() {
  co_await Seconds(1);
  SetBubbleFontSize(3);
  while (true) {
    if (currentCountingState == CountingState::Sun) {
      if (canMove) StartRoutine(TurnToPlayers());
      co_return;
    }
    if (!canMove) co_return;
    SetBubbleText(std::to_string(3 - static_cast<int>(currentCountingState)));
    // Indexed by CountingSpeed, so the order must match that enum.
    static const char* const kPaceStates[] = {"Slow", "Normal", "Fast"};
    PlayBubble(kPaceStates[static_cast<int>(currentCountingSpeed)]);
    co_await Seconds(CountingTime(currentCountingSpeed));
    currentCountingState = static_cast<CountingState>(static_cast<int>(currentCountingState) + 1);
    DrawPace();
  }
}

// Nobody is caught during this turn: Update waits for isCheckingPlayers, which LookAtPlayers sets.
// Racers therefore have timeToTurnToWall, 1.5 seconds by default, to stop.
Routine CountingCharacter::TurnToPlayers() {
  if (!canMove) {
    StartRoutine(LookAtPlayers());
    co_return;
  }
  Queue(CounterIsTurningEvent(true));
  if (bubble.image) bubble.image->color = redLightColor;
  SetBubbleFontSize(2);
  SetBubbleText(LanguageScript::get_string(kRedLightText));
  PlayBubble("Scream");
  SetFacingRacers(true);
  // Switched on before the catching starts, so that the trigger can already collect the racers in
  // view.
  if (fieldOfVision) fieldOfVision->SetEnabled(true);
  SetFieldWidth(2);
  xScaleToApply = 65;
  currentTimeSpentOnPlayer = 0;
  Quaternion target = frontBlockTransform ? FlatLookRotation(frontBlockTransform->position())
                                          : transform().rotation();
  while (canMove && currentTimeSpentOnPlayer <= timeToTurnToWall) {
    currentTimeSpentOnPlayer += Time::deltaTime();
    if (currentTimeSpentOnPlayer > 0.1f && spotLight && !spotLight->activeSelf())
      ShowSpotlight(true);
    // The width test makes this a single resize, not one in each remaining frame.
    if (currentTimeSpentOnPlayer > 1 && FieldWidth() != 15) SetFieldWidth(15);
    // Each frame closes a share of the angle still left. At 60 frames a second that is 1/30, so
    // about 5% remains after 1.5 seconds, and LookAtPlayers turns on from there.
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), target, 2 * Time::deltaTime()));
    co_await EndOfFrame();
  }
  StartRoutine(LookAtPlayers());
}

Routine CountingCharacter::TurnToWall(bool shouldCount) {
  if (!canMove) co_return;
  StartRoutine(LightOff());
  // Emptied here so that racers seen in this look are not carried over into the next.
  currentlySeenCharacters.clear();
  if (fieldOfVision) fieldOfVision->SetEnabled(false);
  currentTimeSpentOnPlayer = 0;
  SetFacingRacers(false);
  // The bubble says what the watcher does now: turning its back, it no longer sees anyone, so
  // running is safe from the first frame of the turn (the count follows it).
  if (shouldCount) {
    if (bubble.image) bubble.image->color = greenLightColor;
    SetBubbleFontSize(2);
    SetBubbleText(LanguageScript::get_string(kGreenLightText));
  }
  // Without a wall the watcher keeps its present rotation, but the turn still takes its full time.
  Quaternion target =
      wallTransform ? FlatLookRotation(wallTransform->position()) : transform().rotation();
  while (canMove && currentTimeSpentOnPlayer <= timeToTurnToWall) {
    currentTimeSpentOnPlayer += Time::deltaTime();
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), target, 3 * Time::deltaTime()));
    if (currentTimeSpentOnPlayer > 0.75f && spotLight && spotLight->activeSelf())
      ShowSpotlight(false);
    co_await EndOfFrame();
  }
  if (shouldCount) GreenLight();
}

// Started once and kept running across the cycles. It is also what puts xScaleToApply, which
// NarrowLight shrinks, onto the light.
Routine CountingCharacter::SpotlightFollower() {
  if (!spotLight) co_return;
  Vector3 rest = spotLight->transform().localPosition();
  yScaleToApply = 50;
  while (canMove) {
    float run = gameManager ? gameManager->GetDistanceRunByPlayer() : 0;
    // Serves as both offset and length scale: after a run of 40 both are 30. The cone's mesh
    // reaches from -1 to 1 along y, so equal values keep its tip at the watcher.
    yScaleToApply = 50 - 0.5f * run;
    if (spotLight) {
      spotLight->transform().SetLocalPosition({rest.x, rest.y, yScaleToApply});
      spotLight->transform().SetLocalScale({xScaleToApply, yScaleToApply, 1});
    }
    co_await Seconds(0.02);
  }
}

Routine CountingCharacter::LightOff() {
  if (!spotLight) co_return;
  float width = spotLight->transform().localScale().x;
  while (canMove && width > 0) {
    // The upper bound of 1 drops a wide light to 1 in the first frame, and about ten more frames
    // close it.
    width = std::clamp(width - 0.1f, 0.f, 1.f);
    if (spotLight) spotLight->transform().SetLocalScale({width, yScaleToApply, 1});
    co_await EndOfFrame();
  }
}

void CountingCharacter::SetFieldWidth(float width) {
  if (!fieldOfVision) return;
  Vector3 size = fieldOfVision->size();
  size.x = width;
  fieldOfVision->SetSize(size);
}

float CountingCharacter::FieldWidth() const {
  return fieldOfVision ? fieldOfVision->size().x : 0;
}

void CountingCharacter::SetBubbleText(const std::string& text) {
  if (bubble.text) bubble.text->SetText(text);
}

void CountingCharacter::SetBubbleFontSize(float size) {
  if (bubble.text) bubble.text->fontSize = size * bubble.fontUnit;
}

void CountingCharacter::PlayBubble(const char* state) {
  // The last 0 restarts the state from its beginning, so two numbers in a row at the same pace
  // each play their animation.
  if (bubble.animator) bubble.animator->Play(state, 0, 0);
}

void CountingCharacter::ShowSpotlight(bool shown) {
  if (spotLight) spotLight->SetActive(shown);
}

void CountingCharacter::SetFacingRacers(bool facing) {
  isFacingRacers_ = facing;
  if (bubble.eyeOpen) bubble.eyeOpen->SetActive(facing);
  if (bubble.eyeClosed) bubble.eyeClosed->SetActive(!facing);
  if (bubble.redLightFrame) bubble.redLightFrame->SetActive(facing);
  // Asks first, so an animator without this parameter is left alone.
  if (ownAnimator && ownAnimator->HasParameter("Looking")) ownAnimator->SetBool("Looking", facing);
}

Quaternion CountingCharacter::FlatLookRotation(Vector3 target) const {
  Vector3 direction = Vector3::Normalize(target - transform().position());
  direction.y = 0;
  // A target straight above or below leaves no flat direction, so the present rotation stands.
  // Otherwise the vector may be shorter than 1 after flattening, but only its direction counts.
  if (direction.sqrMagnitude() == 0) return transform().rotation();
  return Quaternion::LookRotation(direction);
}

}  // namespace sprint
