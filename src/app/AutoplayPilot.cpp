#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "level/LevelInitializer.h"
#include "obstacles/Hazard.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/GameManager.h"
#include "racers/PlayerController.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {
// Probes along the lane: a racer at full speed covers this stretch in about 0.6 s.
constexpr float kProbeSteps[] = {0.9f, 1.8f, 2.7f};
// Further on: what it steers round in good time (a log rolling towards it).
constexpr float kFarProbeSteps[] = {3.6f, 4.5f, 5.4f};
constexpr float kProbeRadius = 0.45f;
constexpr float kProbeHeight = 0.9f;
// Where it looks for the track under the next step (a tile that fell leaves a hole).
constexpr float kGroundProbe = 1.2f;
// Lanes it tries when its own is blocked, and where its pointer rests.
constexpr float kDodgeStep = 0.9f;
constexpr float kPointerY = 300;
}  // namespace

std::optional<PilotStyle> PilotStyleNamed(const std::string& name) {
  if (name == "careful") return PilotStyle::Careful;
  if (name == "human") return PilotStyle::Human;
  if (name == "reckless") return PilotStyle::Reckless;
  return std::nullopt;
}

const char* PilotStyleName(PilotStyle style) {
  switch (style) {
    case PilotStyle::Human:
      return "human";
    case PilotStyle::Reckless:
      return "reckless";
    case PilotStyle::Careful:
      break;
  }
  return "careful";
}

void AutoplayPilot::PlayLikeAPerson(uint64_t seed) {
  human_ = std::make_unique<HumanReflexes>(seed);
  person_ = Person{};
}

bool AutoplayPilot::GroundAhead(Vector3 position) {
  return Physics::Raycast({position.x, position.y + 1, position.z + kGroundProbe}, Vector3::down(),
                          3);
}

bool AutoplayPilot::ObstacleAhead(Vector3 position, bool far) {
  for (float ahead :
       far ? std::span<const float>(kFarProbeSteps) : std::span<const float>(kProbeSteps)) {
    Vector3 centre{position.x, position.y + kProbeHeight, position.z + ahead};
    for (Collider* collider : Physics::OverlapSphere(centre, kProbeRadius))
      if (collider && !collider->isTrigger() && collider->GetComponentInParent<Hazard>())
        return true;
  }
  return false;
}

void AutoplayPilot::Start() {
  // A composed race waits for its panel's start: the pilot starts it (after the scene restored
  // the saved composition, in its own first step).
  if (auto* level = FindObjectOfType<LevelInitializer>())
    if (level->isCreativeMode && !level->creativeRaceStarted) level->PostPonedAwake();
  eventManager_ = EventManager::Instance();
  if (auto* player = FindObjectOfType<PlayerController>()) racer_ = &player->transform();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &AutoplayPilot::OnGameStarting);
  eventManager_->AddListener(this, &AutoplayPilot::OnGameEnding);
  eventManager_->AddListener(this, &AutoplayPilot::OnCounterTurning);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->gameHasStarted && !gm->gameIsOver) {
    auto* watcher = FindObjectOfType<CountingCharacter>();
    racing_ = true;
    watcherLooking_ = watcher && watcher->isFacingRacers();
    Steer();
  }
}

bool AutoplayPilot::LaneClear(Vector3 position) {
  return !ObstacleAhead(position) && !ObstacleAhead(position, true) && GroundAhead(position);
}

float AutoplayPilot::DodgeTarget(Vector3 position) {
  // The nearest clear lane, a step at a time to either side, within the lanes a racer can reach.
  const float edge = PlayerController::kLaneHalfWidth;
  float tried = position.x;
  for (float step : {kDodgeStep, 2 * kDodgeStep, 3 * kDodgeStep, 4 * kDodgeStep})
    for (float side : {-1.f, 1.f}) {
      // The racer cannot leave the lanes: a step beyond them ends at the edge.
      float x = std::clamp(position.x + side * step, -edge, edge);
      if (std::abs(x - position.x) < 0.1f || x == tried) continue;
      tried = x;
      Vector3 there{x, position.y, position.z};
      // The way across must be clear too: the racer runs on while it steers.
      Vector3 halfway{(x + position.x) / 2, position.y, position.z};
      if (LaneClear(there) && !ObstacleAhead(halfway)) return x;
    }
  return position.x;
}

void AutoplayPilot::Update() {
  if (!racing_ || neverStops || !racer_) return;
  const Vector3 p = racer_->position();
  const bool nearBlocked = ObstacleAhead(p) || !GroundAhead(p);
  const bool blocked = nearBlocked || ObstacleAhead(p, true);
  if (human_) {
    UpdateAsAPerson(p, nearBlocked, blocked);
    return;
  }
  if (blocked) dodgeX_ = DodgeTarget(p);
  if (std::abs(dodgeX_ - p.x) < 0.1f) dodgeX_ = p.x;
  const bool dodging = dodgeX_ != p.x;
  waitedFor_ = nearBlocked && !dodging ? waitedFor_ + Time::deltaTime() : 0.f;
  waiting_ = nearBlocked && !dodging && waitedFor_ < kMaxWait;
  Steer();
  // Steering is a sideways drag while the racer runs: pixels of pointer travel per frame.
  if (holding_ && std::abs(dodgeX_ - p.x) >= 0.1f) Drag((dodgeX_ - p.x) * 40);
}

// The careful pilot's steps with what a person believes it sees: the way ahead and the watcher
// a reaction late, steering slower, and a wait that ends with its patience.
void AutoplayPilot::UpdateAsAPerson(Vector3 p, bool nearBlocked, bool blocked) {
  Person& me = person_;
  me.clock += Time::deltaTime();
  const bool seesNear = me.nearBlocked.See(nearBlocked, me.clock, *human_);
  const bool seesBlocked = me.blocked.See(blocked, me.clock, *human_) || seesNear;
  if (seesBlocked) dodgeX_ = DodgeTarget(p);
  if (std::abs(dodgeX_ - p.x) < 0.1f) dodgeX_ = p.x;
  const bool dodging = dodgeX_ != p.x;
  const bool waitsNow = seesNear && !dodging;
  if (waitsNow && waitedFor_ == 0) me.patience = human_->Patience();
  waitedFor_ = waitsNow ? waitedFor_ + Time::deltaTime() : 0.f;
  waiting_ = waitsNow && waitedFor_ < me.patience;
  if (me.stopAt && me.clock >= *me.stopAt) {
    me.stopAt.reset();
    watcherLooking_ = true;
  }
  if (me.goAt && me.clock >= *me.goAt) {
    me.goAt.reset();
    me.stopAt.reset();  // a stop still to come is too late now
    watcherLooking_ = false;
  }
  Steer();
  if (holding_ && std::abs(dodgeX_ - p.x) >= 0.1f)
    Drag(std::clamp((dodgeX_ - p.x) * 40, -HumanReflexes::kSteeringPixels,
                    HumanReflexes::kSteeringPixels));
}

void AutoplayPilot::Drag(float pixels) {
  auto* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  pointerX_ += std::clamp(pixels, -25.f, 25.f);
  input->Feed(InputEvent::Mouse(InputEvent::Type::MouseMove, pointerX_, kPointerY));
}

void AutoplayPilot::OnDestroy() {
  Hold(false);
}

void AutoplayPilot::OnGameStarting(const GameStartedEvent&) {
  racing_ = true;
  Steer();
}

void AutoplayPilot::OnGameEnding(const GameFinishedEvent&) {
  racing_ = false;
}

void AutoplayPilot::OnCounterTurning(const CounterIsTurningEvent& e) {
  if (human_) {
    // Seen a reaction late: the stop for the turn, and the run on once it has turned back
    // (or, now and then, too early, while it still looks).
    Person& me = person_;
    if (e.isTurningTowardPlayers) {
      me.stopAt = me.clock + human_->StopForTheWatcher();
      me.goAt.reset();
      if (auto early = human_->JumpTheGun()) me.goAt = me.clock + *early;
    } else if (!me.goAt || *me.goAt > me.clock + HumanReflexes::kReactionMax) {
      me.goAt = me.clock + human_->Reaction();
    }
    return;
  }
  watcherLooking_ = e.isTurningTowardPlayers;
  Steer();
}

void AutoplayPilot::Steer() {
  if (!racing_) return;
  Hold(neverStops || (!watcherLooking_ && !waiting_));
}

void AutoplayPilot::Hold(bool held) {
  if (held == holding_ || !eventManager_) return;
  holding_ = held;
  PointerEventData touch;
  touch.position = {270, 300};  // low in the middle of the screen, where a thumb rests
  touch.pressPosition = touch.position;
  eventManager_->QueueEvent(ScreenTouchedEvent(held, touch));
}

}  // namespace sprint
