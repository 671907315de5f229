/*
 * Keeps a race's account per section while it runs and turns it into JSON on request. The start
 * event reads the course from the level and sets the coin baseline; Update then advances the
 * clock, section times and coins until the race ends. Contacts only leave a name in lastTouched_,
 * which the next loss event uses up as its cause. Everything but the contacts depends on sections_
 * being filled, so a race without a readable course logs nothing.
 */
#include "app/RaceLog.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/game/KnockoutCause.h"
#include "level/LevelInitializer.h"
#include "obstacles/Hazard.h"
#include "obstacles/VoidChecker.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/GameManager.h"
#include "racers/Character.h"

namespace sprint {

namespace {
constexpr const char* kSectionPrefix = "Platform_";

// Takes null, so the walk up the parents can hand over the missing parent of a topmost object.
bool IsSectionRoot(const Transform* t) {
  return t && t->gameObject().name().rfind(kSectionPrefix, 0) == 0;
}
}  // namespace

std::string RaceLog::ObstacleClassOf(Collider& collider) {
  if (collider.GetComponentInParent<VoidChecker>()) return "Fall";
  Hazard* hazard = collider.GetComponentInParent<Hazard>();
  if (!hazard) return {};
  // Climbs until the parent is a section root. With Platform_7 > Saw > Blade and the hazard on
  // Blade, the name is "Saw"; with no section above, the loop runs out and the hazard's own name
  // is used.
  for (Transform* t = &hazard->transform(); t; t = t->parent())
    if (IsSectionRoot(t->parent())) return t->gameObject().name();
  return hazard->gameObject().name();
}

void RaceLog::Start() {
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &RaceLog::OnGameStarting);
  eventManager_->AddListener(this, &RaceLog::OnPlayerLosing);
  // The start event may have gone out before the listener was added, so a race under way is picked
  // up here; racing_ makes a repeated start harmless.
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameHasStarted && !gm->gameIsOver)
    OnGameStarting(GameStartedEvent());
}

void RaceLog::OnDestroy() {
  if (!eventManager_) return;
  eventManager_->RemoveListener(this, &RaceLog::OnGameStarting);
  eventManager_->RemoveListener(this, &RaceLog::OnPlayerLosing);
}

void RaceLog::ReadCourse() {
  sections_.clear();
  auto* level = FindObjectOfType<LevelInitializer>();
  if (!level) return;
  level_ = level->currentLevel;
  bonus_ = level->isBonusLevel;
  for (Transform* slot : level->platforms) {
    if (!slot) continue;
    for (Transform* child : slot->children()) {
      // Only the first active section under a slot counts, and its start is the slot's position,
      // not the child's own. "Platform_7" gives the id "7".
      if (!IsSectionRoot(child) || !child->gameObject().activeInHierarchy()) continue;
      Section section;
      section.id = child->gameObject().name().substr(std::string(kSectionPrefix).size());
      section.startZ = slot->position().z;
      sections_.push_back(std::move(section));
      break;
    }
  }
}

void RaceLog::OnGameStarting(const GameStartedEvent&) {
  if (racing_) return;
  racing_ = true;
  ReadCourse();
  // Coins already counted before the start belong to no section.
  if (GameManager* gm = GameManager::Instance()) coinsSeen_ = gm->coinsCollected;
  // Update's loop begins at section 1, so the first section has to be entered here, at clock zero.
  if (!sections_.empty()) sections_.front().enteredAt = 0;
}

// The last start at or behind z wins, which relies on sections_ running in ascending startZ. With
// starts 0, 40 and 90, z = 50 gives 1 and z = -5 gives 0. An empty list also gives 0, so callers
// check for that before indexing.
size_t RaceLog::SectionAt(float z) const {
  size_t at = 0;
  for (size_t i = 0; i < sections_.size(); ++i)
    if (z >= sections_[i].startZ) at = i;
  return at;
}

void RaceLog::Update() {
  GameManager* gm = GameManager::Instance();
  if (!racing_ || !gm || sections_.empty() || finishedAt_ >= 0) return;
  clock_ += Time::deltaTime();
  const float z = transform().position().z;
  // Only new ground opens a section, so a racer set back and running forward again does not
  // restart its time. Entering section 1 at 12.5 s and section 2 at 20 s gives section 0 12.5 s
  // and section 1 7.5 s.
  if (z > furthestZ_) {
    furthestZ_ = z;
    for (size_t i = 1; i < sections_.size(); ++i)
      if (sections_[i].enteredAt < 0 && z >= sections_[i].startZ) {
        sections_[i].enteredAt = clock_;
        if (sections_[i - 1].enteredAt >= 0)
          sections_[i - 1].seconds = clock_ - sections_[i - 1].enteredAt;
      }
  }
  if (gm->coinsCollected > coinsSeen_) {
    // Credited by the furthest point reached, while a knock-out is filed by the place where it
    // happened.
    sections_[SectionAt(furthestZ_)].coins += gm->coinsCollected - coinsSeen_;
    coinsSeen_ = gm->coinsCollected;
  }
  const Character* racer = GetComponent<Character>();
  if (gm->gameIsOver || (racer && racer->HasWon())) {
    finishedAt_ = clock_;
    for (Section& s : sections_)
      if (s.enteredAt >= 0 && s.seconds == 0) s.seconds = clock_ - s.enteredAt;
  }
}

void RaceLog::OnCollisionEnter(const Collision& collision) {
  Touched(collision.collider);
}

void RaceLog::OnTriggerEnter(Collider& other) {
  Touched(&other);
}

// A collider that belongs to no obstacle leaves the last name standing, so landing on plain ground
// does not wipe out the cause.
void RaceLog::Touched(Collider* collider) {
  if (!collider) return;
  std::string name = ObstacleClassOf(*collider);
  if (name.empty()) return;
  // A launch pad or a push zone is no cause by itself: what comes after it is (the fall).
  if (const Hazard* hazard = collider->GetComponentInParent<Hazard>();
      hazard && name != "Fall" && CauseOf(*hazard) == KnockoutCause::Obstacle &&
      !lastTouched_.empty())
    return;
  lastTouched_ = std::move(name);
}

void RaceLog::OnPlayerLosing(const PlayerLostEvent& e) {
  GameManager* gm = GameManager::Instance();
  if (e.playerId != 0 || !gm || gm->gameIsOver || sections_.empty()) return;
  Section& section = sections_[SectionAt(e.losePosition.z)];
  if (e.isByCounter) {
    ++section.watcher;
  } else {
    ++section.knockouts[lastTouched_.empty() ? "Obstacle" : lastTouched_];
  }
  // Cleared after a watcher's catch too, so an old contact is not blamed for the next knock-out.
  lastTouched_.clear();
}

nlohmann::json RaceLog::Json() const {
  nlohmann::json course = nlohmann::json::array(), sections = nlohmann::json::array();
  for (const Section& s : sections_) {
    course.push_back(s.id);
    // Tenths of a millisecond: enough for the lab, and the same text on every machine.
    const double seconds = std::round(static_cast<double>(s.seconds) * 10000) / 10000;
    sections.push_back({{"id", s.id},
                        {"seconds", seconds},
                        {"knockouts", s.knockouts},
                        {"watcher", s.watcher},
                        {"coins", s.coins}});
  }
  // Before the finish this is the running clock. 12.34567 s becomes 123457 after rounding and is
  // written as 12.3457.
  const double raceTime = std::round(static_cast<double>(raceSeconds()) * 10000) / 10000;
  return {{"level", level_},
          {"bonus", bonus_},
          {"raceTime", raceTime},
          {"course", course},
          {"sections", sections}};
}

}  // namespace sprint
