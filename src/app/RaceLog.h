#pragma once
// What the balance lab reads of a race, section by section: how long the player's racer spent in
// each section of the course, what knocked it out there (the class of the obstacle it last
// touched, "Fall" for the void beside the course, "Obstacle" when it touched none) and how often
// the watcher caught it there, and the coins it took there. It sits on the player's racer, so it
// hears the racer's own contacts as the knock-out banner's recorder does; it only listens, so a
// race with it plays as one without.
//
// A section runs from its slot's start to the next slot's start; the racer is in the section of
// the furthest slot start it has passed (before the first slot: the first section). A section's
// time runs from the moment the racer first passed its start to the moment it passed the next
// one's (the last: to the racer's finish, or to the race's end).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "events/GameEvents.h"
#include "platform/scene/Component.h"

namespace sprint {

class Collider;
class EventManager;
struct Collision;

class RaceLog : public Behaviour {
 public:
  struct Section {
    std::string id;  // the section's id ("7", "Bonus2", ...)
    float startZ = 0;
    float enteredAt = -1;  // race seconds when the racer first passed its start
    float seconds = 0;
    std::map<std::string, int> knockouts;  // obstacle class -> knock-outs
    int watcher = 0;
    int coins = 0;
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnGameStarting(const GameStartedEvent& e);
  void OnPlayerLosing(const PlayerLostEvent& e);

  const std::vector<Section>& sections() const { return sections_; }
  float raceSeconds() const { return finishedAt_ >= 0 ? finishedAt_ : clock_; }
  // {"level", "bonus", "raceTime", "course": [ids], "sections": [{"id", "seconds", "knockouts":
  // {class: n}, "watcher", "coins"}]}
  nlohmann::json Json() const;

  // The name the lab gives the obstacle a collider belongs to: the class of the obstacle placed
  // in the section (the direct child of a "Platform_<id>" object above it), else the name of its
  // obstacle's own object; empty when the collider is no obstacle's.
  static std::string ObstacleClassOf(Collider& collider);

 private:
  void ReadCourse();
  void Touched(Collider* collider);
  size_t SectionAt(float z) const;
  Ref<EventManager> eventManager_;
  std::vector<Section> sections_;
  int level_ = 0;
  bool bonus_ = false;
  bool racing_ = false;
  float clock_ = 0;
  float finishedAt_ = -1;
  float furthestZ_ = -1e9f;
  int coinsSeen_ = 0;
  std::string lastTouched_;
};

}  // namespace sprint
