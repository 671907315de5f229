/*
 * Sets up the engine, swaps in the recording services, then creates the language object, bus,
 * event log and ground, in that order. The constructor runs no frame, so a test must step the
 * engine before relying on anything done in a component's Start, the log's subscriptions included.
 * Tests then read results from the log, the publisher and the racers.
 */
#pragma once
// A bare race for the race controller, checkpoint and watcher tests: an event bus, recording
// publisher and analytics, flat ground, plain racers (a capsule, a body and the racer core) and a
// recorder of the events that matter here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "language/LanguageScript.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "racers/Character.h"

namespace sprint::test {

// Turns bus events into short strings, so tests can compare order and number without handling
// event types.
class RaceEventLog : public Behaviour {
 public:
  std::vector<std::string> events;  // "FirstStartCounting", "Turning(true)", "Lost(0,red)", ...
  // Parallel to events: times[i] is the engine time at which events[i] was delivered.
  std::vector<double> times;

  void Start() override {
    // Needs a live bus by the time Start runs; RaceTest creates it before the log.
    auto* bus = EventManager::Instance();
    bus->AddListener(this, &RaceEventLog::OnFirst);
    bus->AddListener(this, &RaceEventLog::OnGo);
    bus->AddListener(this, &RaceEventLog::OnTurning);
    bus->AddListener(this, &RaceEventLog::OnLost);
    bus->AddListener(this, &RaceEventLog::OnCheckpoint);
    bus->AddListener(this, &RaceEventLog::OnFinished);
  }
  void Add(std::string e) {
    events.push_back(std::move(e));
    times.push_back(Time::timeAsDouble());
  }
  void OnFirst(const FirstStartCountingEvent&) { Add("FirstStartCounting"); }
  void OnGo(const EndOfGoEvent&) { Add("EndOfGo"); }
  void OnTurning(const CounterIsTurningEvent& e) {
    Add(e.isTurningTowardPlayers ? "Turning(true)" : "Turning(false)");
  }
  void OnLost(const PlayerLostEvent& e) {
    Add("Lost(" + std::to_string(e.playerId) + (e.isByCounter ? ",red)" : ",obstacle)"));
  }
  void OnCheckpoint(const CheckpointCrossedEvent& e) {
    Add(e.isFirst ? "Checkpoint(first)" : "Checkpoint");
  }
  void OnFinished(const GameFinishedEvent& e) {
    Add(e.isGameOver ? "Finished(over)" : "Finished(won)");
  }
  int Count(const std::string& e) const {
    // Matches whole strings, so counting "Checkpoint" leaves out "Checkpoint(first)".
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
};

class RaceTest : public ::testing::Test {
 protected:
  explicit RaceTest(std::string cohort = {}) : engine(QuietConfig()) {
    auto& services = Services::Current();
    publisher = &services.SetPublisher(std::make_unique<RecordingPublisherSdk>());
    // Set before any object is created, so components that look up the cohort find the test's
    // group.
    publisher->cohort = std::move(cohort);
    analytics = &services.SetAnalytics(std::make_unique<RecordingAnalytics>());
    GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
    bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
    log = GameObject::Create("EventLog")->AddComponent<RaceEventLog>();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0; along z it runs from -40 to
    // 120.
    ground->transform().SetPosition({0, -0.5f, 40});
    ground->AddComponent<BoxCollider>()->SetSize({30, 1, 160});
  }

  // A racer with the racer core only: tests drive its moving flag by hand.
  Character* MakeRacer(int id, Vector3 start) {
    GameObject* root = GameObject::Create("Racer" + std::to_string(id));
    root->SetTag("Player");
    root->transform().SetPosition(start);
    auto* body = root->AddComponent<Rigidbody>();
    body->SetConstraints(Character::kRacingConstraints);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half the height of 1.8, which puts the capsule's foot at the root's position: a start at y =
    // 0 stands on the ground.
    capsule->SetCenter({0, 0.9f, 0});
    root->AddComponent<Animator>();
    Character* racer = root->AddComponent<Character>();
    racer->SetPlayerId(id);
    racer->respawnPosition = start;
    // Kept in creation order, so racers[id] is right only when ids are made as 0, 1, 2 and so on.
    racers.push_back(racer);
    return racer;
  }

  // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame: 4.1 s gives 246 even
  // if the product lands just below it and the cast would cut it to 245.
  void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  Engine engine;
  RecordingPublisherSdk* publisher = nullptr;
  RecordingAnalytics* analytics = nullptr;
  // Borrowed, like the other pointers here; not to be used once a test has destroyed the bus
  // object.
  EventManager* bus = nullptr;
  RaceEventLog* log = nullptr;
  std::vector<Character*> racers;
};

}  // namespace sprint::test
